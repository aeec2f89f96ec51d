#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a virtual X server, takes a screenshot of its
# window and fails unless the window is at least its client area in size and
# shows its controls (a window that drew nothing has one or two colours).
# Usage: screenshot_test.sh PROGRAM SCREENSHOT.png
set -eu
program=$1
shot=$2

if [ -z "${QUOMIRA_IN_XVFB:-}" ]; then
  QUOMIRA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" sh "$0" "$@"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Quomira 1.00"/ { print $1; exit }')
  if [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
    break
  fi
  window=""
  sleep 0.1
done
[ -n "$window" ] || { echo "the window 'Quomira 1.00' never appeared"; exit 1; }
sleep 0.5 # let it finish its first paint
import -window "$window" "$shot"

size=$(identify -format '%w %h' "$shot")
# The client area lies below the menu bar, at the bottom of the window.
colours=$(convert "$shot" -gravity south -crop 345x88+0+0 +repage -format '%k' info:)
echo "window $window: $size pixels, $colours colours in its client area, saved as $shot"
set -- $size
[ "$1" -ge 345 ] && [ "$2" -ge 88 ] || { echo "window smaller than its client area"; exit 1; }
[ "$colours" -ge 16 ] || { echo "the window drew no controls"; exit 1; }

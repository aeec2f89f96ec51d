#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a virtual X server, takes a screenshot of its
# window once it shows its controls (a window that drew nothing has one or two
# colours) and two screenshots in a row agree, and fails unless the window is
# at least its client area in size.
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

fail() {
  echo "$*"
  exit 1
}
. "$(dirname -- "$0")/support/wait_until.sh"

# The colours in the client area, which lies below the menu bar at the bottom
# of the window: a window that drew nothing has one or two.
colours() {
  convert "$1" -gravity south -crop 345x88+0+0 +repage -format '%k' info:
}

# Succeeds once a screenshot is the same as the one before it and shows the
# controls: the window has finished its first paint.
painted() {
  import -window "$window" "$shot.new.png" 2>/dev/null || return 1
  same=$(compare -metric AE "$shot.new.png" "$shot" null: 2>&1 || true)
  mv "$shot.new.png" "$shot"
  [ "$same" = 0 ] && [ "$(colours "$shot")" -ge 16 ]
}
rm -f "$shot"
wait_until "the window has drawn its controls" painted

size=$(identify -format '%w %h' "$shot")
echo "window $window: $size pixels, $(colours "$shot") colours in its client area, saved as $shot"
set -- $size
[ "$1" -ge 345 ] && [ "$2" -ge 88 ] || { echo "window smaller than its client area"; exit 1; }

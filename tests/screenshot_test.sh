#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a virtual X server, takes a screenshot of its
# window once it shows its controls (a window that drew nothing has one or two
# colours) and two screenshots in a row agree, and fails unless the window is
# at least its client area in size.
# Usage: QUOMIRA_FORM_TEXTS=form_texts screenshot_test.sh PROGRAM SCREENSHOT.png
set -eu
program=$1
shot=$2

fail() {
  echo "screenshot_test: $*"
  exit 1
}

. "$(dirname "$0")/support/x_program.sh"
need import imagemagick convert imagemagick identify imagemagick
in_xvfb sh "$0" "$@"

# Form1_width and Form1_height: the client area's size, as described.
[ -x "${QUOMIRA_FORM_TEXTS:-}" ] \
  || fail "QUOMIRA_FORM_TEXTS names no program that prints the form's texts (ctest sets it)"
eval "$("$QUOMIRA_FORM_TEXTS")"

pids=""
work=$(mktemp -d)
trap 'for pid in $pids; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

start_program "$program" "$work/program.out"

# The client area lies below the menu bar, at the bottom of the window. It
# is taken again until its first paint is over: the controls are drawn and
# the screenshot is the same as the one before it.
client_colours() {
  convert "$shot" -gravity south -crop "${Form1_width}x${Form1_height}+0+0" +repage -format '%k' info:
}
controls_drawn() {
  import -window "$window" "$shot.new.png" 2>/dev/null || return 1
  same=$(compare -metric AE "$shot.new.png" "$shot" null: 2>&1 || true)
  mv "$shot.new.png" "$shot"
  [ "$same" = 0 ] && [ "$(client_colours)" -ge 16 ]
}
rm -f "$shot"
wait_until "the window draws its controls (16 colours or more in its client area, the same twice)" controls_drawn

size=$(identify -format '%w %h' "$shot")
echo "window $window: $size pixels, $(client_colours) colours in its client area, saved as $shot"
set -- $size
[ "$1" -ge "$Form1_width" ] && [ "$2" -ge "$Form1_height" ] \
  || fail "window smaller than its client area, ${Form1_width}x$Form1_height"

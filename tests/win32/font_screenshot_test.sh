#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Quomira100.exe with the user's message font at POINTS points:
# sets it in the prefix, then takes and checks the screenshots as
# screenshot_test.sh does, and fails unless the main window grew with the
# font, by its size against the forms' described 9 points.
# Usage: wine_gui.sh PREFIX DPI sh font_screenshot_test.sh MESSAGE-FONT PROGRAM OUTPUT-FOLDER POINTS
set -eu
setter=$1
program=$2
out=$3
points=$4
dpi=${QUOMIRA_EXPECT_DPI:-96}
mkdir -p "$out"
$WINE "$setter" "$points" </dev/null 2>&1 | tr -d '\r'
sh "$(dirname -- "$0")/screenshot_test.sh" "$program" "$out"
set -- $(identify -format '%w %h' "$out/form1.png")
# The client area is 345 x 88 pixels at 9 points and 96 DPI; the frame comes
# on top. Grown by the font's size, less a little for the rounding.
awk -v w="$1" -v h="$2" -v dpi="$dpi" -v pt="$points" 'BEGIN {
  scale = pt / 9 * dpi / 96 * 0.97
  printf "Form1 at %d points, %d DPI: %d x %d pixels, at least %d x %d\n", pt, dpi, w, h, 345 * scale, 88 * scale
  exit !(w >= 345 * scale && h >= 88 * scale)
}' || { echo "the window did not grow with the message font"; exit 1; }
# The About dialog too (350 x 109 pixels at 9 points and 96 DPI), and whole
# on the screen: placed by its description, it is kept within the screen.
set -- $(identify -format '%w %h' "$out/frmAbout.png")
awk -v w="$1" -v h="$2" -v dpi="$dpi" -v pt="$points" 'BEGIN {
  scale = pt / 9 * dpi / 96 * 0.97
  printf "frmAbout at %d points, %d DPI: %d x %d pixels, at least %d x %d\n", pt, dpi, w, h, 350 * scale, 109 * scale
  exit !(w >= 350 * scale && h >= 109 * scale)
}' || { echo "the About dialog did not grow with the message font, or is not whole on the screen"; exit 1; }
for name in form1 form1-client frmAbout; do
  cp "$out/$name.png" "$out/$name-${points}pt-${dpi}dpi.png"
done

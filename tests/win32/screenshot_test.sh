#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Quomira100.exe under Wine (run through wine_gui.sh), takes a
# screenshot of its main window and of its About dialog, and fails unless each
# drew its controls: the main window its captions (dark text) and its white
# fields and output box, the dialog its picture (the green of its bars).
# Usage: wine_gui.sh PREFIX DPI sh screenshot_test.sh PROGRAM OUTPUT-FOLDER
set -eu
program=$1
out=$2
mkdir -p "$out"

$WINE "$program" </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The X window of the Windows window with this title, once it is viewable.
viewable() {
  for _ in $(seq 1 200); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{ print $1; exit }')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "the window '$1' never appeared" >&2
  return 1
}

# The share of a picture's pixels within 10 % of a colour.
share() {
  convert "$1" -alpha off -fuzz 10% -fill white -opaque "$2" -fill black +opaque white \
    -colorspace gray -format '%[fx:mean]' info:
}

main=$(viewable "Quomira 1.00")
sleep 0.5 # let it finish its first paint
import -window "$main" "$out/form1.png"
size=$(identify -format '%w %h' "$out/form1.png")
colours=$(identify -format '%k' "$out/form1.png")
dark=$(share "$out/form1.png" black)
white=$(share "$out/form1.png" white)
echo "Form1: $size pixels, $colours colours, dark text $dark, white $white"
set -- $size
[ "$1" -ge 345 ] && [ "$2" -ge 88 ] || { echo "window smaller than its client area"; exit 1; }
[ "$colours" -ge 16 ] || { echo "the window drew no controls"; exit 1; }
awk -v dark="$dark" -v white="$white" 'BEGIN { exit !(dark > 0.005 && white > 0.08) }' \
  || { echo "the captions or the fields are missing"; exit 1; }

# About from the keyboard: F10 opens the menu bar at Exit, Right goes on to
# About, Enter chooses it.
xdotool key --delay 100 F10 Right Return
about=$(viewable "About Quomira100")
sleep 0.5
import -window "$about" "$out/frmAbout.png"
green=$(share "$out/frmAbout.png" '#1f6f43')
echo "frmAbout: $(identify -format '%w %h' "$out/frmAbout.png") pixels, picture green $green"
awk -v green="$green" 'BEGIN { exit !(green > 0.01) }' || { echo "the dialog drew no picture"; exit 1; }

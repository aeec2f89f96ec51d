#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Quomira100.exe under Wine (run through wine_gui.sh), makes a
# press from the keyboard and copies the line, which must reach the X
# clipboard; takes a screenshot of its main window and of its About dialog
# once each has drawn its controls and two screenshots in a row agree: the
# main window its captions (dark text) and its white fields and output box,
# the dialog its picture (the green of its bars).
# Usage: wine_gui.sh PREFIX DPI sh screenshot_test.sh PROGRAM OUTPUT-FOLDER
set -eu
program=$1
out=$2
mkdir -p "$out"

$WINE "$program" </dev/null >/dev/null 2>"$out/program-errors.txt" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() {
  echo "$*" >&2
  if [ -s "$out/program-errors.txt" ]; then
    echo "the program's standard error:" >&2
    sed 's/^/  /' "$out/program-errors.txt" >&2
  fi
  exit 1
}
pids=""
. "$(dirname -- "$0")/../support/x_program.sh"
[ -n "${QUOMIRA_FORM_TEXTS:-}" ] \
  || fail "QUOMIRA_FORM_TEXTS names no program that prints the form's texts (ctest sets it)"
texts=$($WINE "$QUOMIRA_FORM_TEXTS" </dev/null 2>/dev/null | tr -d '\r') \
  || fail "$QUOMIRA_FORM_TEXTS did not run"
eval "$texts"

# Succeeds once a capture of window $1 into $2 is the same as the one before
# it and passes the check "$3 $2": the window has finished painting.
painted() {
  import -window "$1" "$2.new.png" 2>/dev/null || return 1
  same=$(compare -metric AE "$2.new.png" "$2" null: 2>&1 || true)
  mv "$2.new.png" "$2"
  [ "$same" = 0 ] && "$3" "$2"
}

# The main window shows its captions (dark text) and its white fields and
# output box.
drawn_form1() {
  convert "$1" -gravity south -crop 335x80+0+6 +repage "$out/form1-client.png"
  dark=$(share "$out/form1-client.png" black 10%)
  # Closer than the light grey of the window's face.
  white=$(share "$out/form1-client.png" white 2%)
  awk -v dark="$dark" -v white="$white" 'BEGIN { exit !(dark > 0.005 && white > 0.1) }'
}

# The About dialog shows its picture (the green of its bars).
drawn_about() {
  green=$(share "$1" '#1f6f43' 10%)
  awk -v green="$green" 'BEGIN { exit !(green > 0.01) }'
}

main=$(viewable "$Form1")
rm -f "$out/form1.png"
wait_until "the main window has painted its captions and fields" painted "$main" "$out/form1.png" drawn_form1

# A press from the keyboard, as a user makes it: the three fields, Tab on to
# the button past the output box, Space; then back to the output box and
# Ctrl+C, which another program then pastes from the X clipboard. The Tabs
# are counted from the description's tab order (tab_keys).
xdotool type --delay 20 6
xdotool key $(tab_keys Y R)
xdotool type --delay 20 0.1
xdotool key $(tab_keys R A)
xdotool type --delay 20 100
xdotool key --delay 50 $(tab_keys A Command1) space $(tab_keys Command1 Picture1 back) ctrl+c
pasted=""
for _ in $(seq 1 100); do
  pasted=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$pasted" = '$177.15609999999998' ] && break
  sleep 0.1
done
echo "pasted from the X clipboard: $pasted"
[ "$pasted" = '$177.15609999999998' ] || { echo "the line did not reach the clipboard"; exit 1; }
wait_until "the main window has painted again after the press" painted "$main" "$out/form1.png" drawn_form1
size=$(identify -format '%w %h' "$out/form1.png")
# The client area, inside the frame that Wine draws round it and below the
# menu bar: 345 x 88 at the bottom of the window, less a margin.
colours=$(identify -format '%k' "$out/form1-client.png")
echo "Form1: $size pixels; client area: $colours colours, dark text $dark, white $white"
set -- $size
[ "$1" -ge 345 ] && [ "$2" -ge 88 ] || { echo "window smaller than its client area"; exit 1; }
# Wine draws text without smoothing: few colours, but more than a bare face.
[ "$colours" -ge 4 ] || { echo "the window drew no controls"; exit 1; }

# About from the keyboard: F10 opens the menu bar at Exit, Right goes on to
# About, Enter chooses it.
xdotool key --delay 100 F10 Right Return
about=$(viewable "About Quomira100")
rm -f "$out/frmAbout.png"
wait_until "the About dialog has painted its picture" painted "$about" "$out/frmAbout.png" drawn_about
echo "frmAbout: $(identify -format '%w %h' "$out/frmAbout.png") pixels, picture green $green"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copied line reaches other programs. The real program runs in a virtual
# X server and is driven with real keys; xclip reads the clipboard from
# outside. An X clipboard lives only while its owner runs, so every reading
# is made while the program still runs.
# Usage: QUOMIRA_FORM_TEXTS=form_texts copy_test.sh PROGRAM
set -eu
program=$1

fail() {
  echo "copy_test: $*"
  exit 1
}

. "$(dirname "$0")/support/x_program.sh"
need xclip xclip
in_xvfb sh "$0" "$@"
[ -x "${QUOMIRA_FORM_TEXTS:-}" ] \
  || fail "QUOMIRA_FORM_TEXTS names no program that prints the form's texts (ctest sets it)"
eval "$("$QUOMIRA_FORM_TEXTS")"

line='$177.15609999999998'
earlier='copied earlier'
pids=""
work=$(mktemp -d)
trap 'for pid in $pids; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

clipboard_is() {
  [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# The program's windows on the screen: its main window, and its menu while
# one is open.
windows_shown() {
  [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq "$1" ]
}

# Another program owns the clipboard; it stops when it loses it.
own_clipboard() {
  printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  owner=$!
  pids="$pids $owner"
  wait_until "the clipboard holds '$1'" clipboard_is "$1"
}

start_program "$program" "$work/program.out"
xdotool windowfocus --sync "$window"

# The box is empty: the copy keys leave the clipboard to its owner, and the
# context menu opens (so the keys before it have been handled).
own_clipboard "$earlier"
xdotool key $(tab_keys Y Picture1) ctrl+c shift+F10
wait_until "Shift+F10 opens the output box's menu" windows_shown 2
clipboard_is "$earlier" || fail "the copy keys on the empty box changed the clipboard"
kill -0 "$owner" 2>/dev/null || fail "the copy keys on the empty box took the clipboard"
xdotool key Escape
wait_until "Escape closes the menu" windows_shown 1

# A press from the keyboard, back to the box, and the copy keys.
xdotool key $(tab_keys Picture1 Y back)
xdotool type --delay 10 6
xdotool key $(tab_keys Y R)
xdotool type --delay 10 0.1
xdotool key $(tab_keys R A)
xdotool type --delay 10 100
xdotool key $(tab_keys A Command1) space $(tab_keys Command1 Picture1 back) ctrl+c
wait_until "the clipboard holds '$line' after Ctrl+C" clipboard_is "$line"

# The Menu key and Enter copy the line as well.
own_clipboard "$earlier"
xdotool key Menu
wait_until "the Menu key opens the output box's menu" windows_shown 2
xdotool key Return
wait_until "the clipboard holds '$line' after Copy in the menu" clipboard_is "$line"
wait_until "the menu closes" windows_shown 1
echo "copy_test: Ctrl+C and the menu copied '$line'; on the empty box they copied nothing"

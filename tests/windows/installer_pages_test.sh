#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Goes through the installer's pages as a user does, on a virtual X server
# (run through tests/win32/wine_gui.sh, at its DPI): takes a screenshot of
# each page and fails unless it drew its text, and has installer_pages.exe
# check that no text of a page is clipped. The licence page must offer
# "Next", the branding line must be the product's, and the finish page must
# start Quomira100 through the shell, as no child of setup; while that runs,
# a silent install and uninstall must fail and change nothing. Then the
# uninstaller's pages, the same way.
# Usage: wine_gui.sh PREFIX DPI sh installer_pages_test.sh SETUP HELPER OUTPUT-FOLDER
set -eu
for tool in import:imagemagick identify:imagemagick compare:imagemagick xwininfo:x11-utils; do
  command -v "${tool%%:*}" >/dev/null 2>&1 \
    || { echo "installer_pages_test: ${tool%%:*} is missing; install the Debian package ${tool#*:}"; exit 1; }
done
setup=$1
helper=$2
out=$3
dpi=${QUOMIRA_EXPECT_DPI:-96}
mkdir -p "$out"
# The program's name as the installer and the window show it, from the build.
product="Quomira ${QUOMIRA_DISPLAY_VERSION:?the build sets QUOMIRA_DISPLAY_VERSION}"
# Modern UI's pages add a caption of one space to the window's title.
installer="$product Setup "
uninstaller="$product Uninstall "
folder='C:\Program Files\Quomira100'
unix_folder=$WINEPREFIX/drive_c/Program\ Files/Quomira100

# The standard error of every program run here, kept for a failure (Wine's
# own error lines go to the Wine log, see tools/wine-env).
wine_errors=$out/wine-errors-${dpi}dpi.txt
: >"$wine_errors"
# A failure leaves what the screen showed and which processes ran.
fail() {
  echo "FAILED: $*"
  import -window root "$out/failed-${dpi}dpi.png" 2>/dev/null \
    && echo "the screen at the failure: $out/failed-${dpi}dpi.png"
  echo "the processes of the prefix (id, parent, name):"
  $WINE "$helper" processes 2>>"$wine_errors" | sed 's/^/  /' || true
  if [ -s "$wine_errors" ]; then
    echo "what the programs said on standard error:"
    sed 's/^/  /' "$wine_errors"
  fi
  echo "Wine's own errors and retries are in ${QUOMIRA_WINE_LOG:-the Wine log}"
  exit 1
}
pids=""
. "$(dirname -- "$0")/../support/x_program.sh"

# page WINDOW NAME: the page now shown, checked, its texts in NAME.txt and
# its picture in NAME-<dpi>dpi.png.
page() {
  texts=$out/$2-${dpi}dpi.txt
  status=0
  $WINE "$helper" page "$1" >"$texts" 2>>"$wine_errors" || status=$?
  sed 's/^/  /' "$texts"
  [ "$status" -eq 0 ] || fail "the page $2 has clipped text, or never became ready (status $status)"
  shot=$out/$2-${dpi}dpi.png
  import -window "$(viewable "$1")" "$shot"
  dark=$(share "$shot" black 25%)
  echo "$2: $(identify -format '%wx%h' "$shot") pixels, dark text $dark"
  awk -v dark="$dark" 'BEGIN { exit !(dark > 0.004) }' || fail "the page $2 drew no text"
}

has() { grep -qF -- "$2" "$out/$1-${dpi}dpi.txt" || fail "the page $1 does not show '$2'"; }
lacks() { ! grep -qiF -- "$2" "$out/$1-${dpi}dpi.txt" || fail "the page $1 shows '$2'"; }
next() { $WINE "$helper" next "$1" >/dev/null 2>>"$wine_errors" || fail "the $1 did not leave its page"; }

gone() {
  for _ in $(seq 1 300); do
    [ -e "$unix_folder" ] || return 0
    sleep 0.1
  done
  return 1
}

# What a run that stopped half-way left installed goes first.
if [ -e "$unix_folder" ]; then
  $WINE "$helper" uninstall </dev/null >/dev/null 2>>"$wine_errors" || true
  gone || fail "an earlier run's copy in $unix_folder could not be uninstalled"
fi

$WINE "$setup" </dev/null >/dev/null 2>>"$wine_errors" &
setup_pid=$!
trap 'kill $setup_pid 2>/dev/null || true' EXIT

page "$installer" licence
has licence "button 1: &Next >"
lacks licence "Agree"
has licence "text 1028: $product"
lacks licence "Nullsoft"
next "$installer"

page "$installer" components
next "$installer"

page "$installer" folder
has folder "a folder of its own"
next "$installer"

page "$installer" finish
has finish "check [x] 1203: Start Quomira100"
has finish "button 1: &Finish"
$WINE "$helper" pid "$(basename -- "$setup")" >"$out/setup-pid.txt" 2>>"$wine_errors" \
  || fail "setup is not running: $(cat "$out/setup-pid.txt")"
next "$installer"
# Each step of the start in turn, so that a failure says which did not come:
# setup ended with 0, the shell made the program's process, it showed its
# window.
status=0
wait $setup_pid || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with status $status"
$WINE "$helper" running Quomira100.exe >"$out/program-pid.txt" 2>>"$wine_errors" \
  || fail "the finish page started no Quomira100.exe: $(cat "$out/program-pid.txt")"
viewable "$product" >/dev/null \
  || fail "Quomira100.exe runs (process $(cat "$out/program-pid.txt")) but never showed its window"

# Started from the finish page, the program runs, with the user's rights: the
# shell started it, not setup (which would have handed it its own).
status=0
$WINE "$helper" parent Quomira100.exe "$(cat "$out/setup-pid.txt")" >"$out/parent.txt" 2>>"$wine_errors" \
  || status=$?
sed 's/^/  /' "$out/parent.txt"
[ "$status" -eq 0 ] || fail "the program started from the finish page is setup's child"

# The installer and the uninstaller see it run and change nothing.
before=$(cd "$unix_folder" && ls -l --time-style=+%s.%N)
status=0
$WINE "$setup" /S </dev/null >/dev/null 2>>"$wine_errors" || status=$?
[ "$status" -eq 2 ] || fail "installing while Quomira100 runs ended with status $status, not 2"
status=0
$WINE "$helper" uninstall </dev/null >/dev/null 2>>"$wine_errors" || status=$?
[ "$status" -eq 2 ] || fail "uninstalling while Quomira100 runs ended with status $status, not 2"
after=$(cd "$unix_folder" && ls -l --time-style=+%s.%N)
[ "$before" = "$after" ] || fail "the folder changed while Quomira100 ran: $before / $after"
echo "while Quomira100 ran, installing and uninstalling failed with status 2 and changed nothing"

# Interactively the installer asks to close it; Retry asks again while it
# runs, and goes on once it has ended.
$WINE "$setup" </dev/null >/dev/null 2>>"$wine_errors" &
setup_pid=$!
box="$product Setup"
shot_box() {
  texts=$out/$1-${dpi}dpi.txt
  status=0
  $WINE "$helper" box "$box" >"$texts" 2>>"$wine_errors" || status=$?
  sed 's/^/  /' "$texts"
  [ "$status" -eq 0 ] || fail "the message box $1 has clipped text, or never came (status $status)"
  import -window "$(viewable "$box")" "$out/$1-${dpi}dpi.png"
}
shot_box running
has running "Quomira100 is running"
has running "Retry"
$WINE "$helper" press "$box" 4 >/dev/null 2>>"$wine_errors" || fail "Retry did not close the box"
shot_box running-again
$WINE "$helper" close "$product" >/dev/null 2>>"$wine_errors" || fail "Quomira100 did not close"
$WINE "$helper" press "$box" 4 >/dev/null 2>>"$wine_errors" || fail "Retry did not close the box"
page "$installer" licence-after-retry
$WINE "$helper" press "$installer" 2 >/dev/null 2>>"$wine_errors" || fail "Cancel did not end the installer"
status=0
wait $setup_pid || status=$?
[ "$status" -ne 0 ] || fail "the installer cancelled by the user ended with status 0"
after=$(cd "$unix_folder" && ls -l --time-style=+%s.%N)
[ "$before" = "$after" ] || fail "the cancelled installer changed the folder"

# The uninstaller, as Add or Remove Programs starts it: it hands over to a
# copy of itself, whose window is the one to look at.
$WINE "$folder\\Uninstall.exe" </dev/null >/dev/null 2>>"$wine_errors"
page "$uninstaller" uninstall-confirm
has uninstall-confirm "button 1: &Uninstall"
has uninstall-confirm "text 1028: $product"
next "$uninstaller"
page "$uninstaller" uninstall-done
next "$uninstaller"
gone || fail "the uninstaller left $(ls "$unix_folder")"
echo "screenshots in $out"

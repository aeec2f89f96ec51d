#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The finish page where it cannot start Quomira100: with no explorer.exe
# (as on Server Core), or one that cannot be run, and the program gone from
# its folder, "Start Quomira100" must say that it started nothing, why, and
# where the program is,
# in a message box, and the installer must still end with status 0. Run
# through tests/win32/wine_gui.sh, in a prefix of its own, whose explorer.exe
# it hides while it runs.
# Usage: wine_gui.sh PREFIX DPI sh installer_finish_test.sh SETUP HELPER OUTPUT-FOLDER
set -eu
setup=$1
helper=$2
out=$3
dpi=${QUOMIRA_EXPECT_DPI:-96}
mkdir -p "$out"
product="Quomira ${QUOMIRA_DISPLAY_VERSION:?the build sets QUOMIRA_DISPLAY_VERSION}"
installer="$product Setup "
box="$product Setup"
folder='C:\Program Files\Quomira100'
unix_folder=$WINEPREFIX/drive_c/Program\ Files/Quomira100
explorer=$WINEPREFIX/drive_c/windows/explorer.exe

fail() { echo "FAILED: $*"; exit 1; }
pids=""
. "$(dirname -- "$0")/../support/x_program.sh"

next() { $WINE "$helper" next "$1" >/dev/null 2>&1 || fail "the $1 did not leave its page"; }

if [ -e "$unix_folder" ]; then
  $WINE "$helper" uninstall </dev/null >/dev/null 2>&1 || true
fi
[ -e "$explorer" ] || fail "the prefix has no $explorer to hide"
setup_pid=""
trap '[ ! -e "$explorer.hidden" ] || mv -f "$explorer.hidden" "$explorer"; [ -z "$setup_pid" ] || kill $setup_pid 2>/dev/null || true' EXIT

# not_started CASE: the finish page's start, with explorer.exe missing or,
# with "broken", a file that is no program.
not_started() {
  $WINE "$setup" </dev/null >/dev/null 2>&1 &
  setup_pid=$!
  for page in licence components folder; do
    $WINE "$helper" page "$installer" >/dev/null 2>&1 || fail "the page $page never became ready"
    next "$installer"
  done
  $WINE "$helper" page "$installer" >"$out/finish-$1-${dpi}dpi.txt" 2>/dev/null || fail "no finish page"
  grep -qF "check [x] 1203: Start Quomira100" "$out/finish-$1-${dpi}dpi.txt" || fail "the finish page offers no start"
  # Changed only now: Wine's desktop, which runs already, is the same program.
  mv "$explorer" "$explorer.hidden"
  [ "$1" = missing ] || echo "no program" >"$explorer"
  rm -f "$unix_folder/Quomira100.exe"
  # Finish, which then shows a box before the wizard goes.
  $WINE "$helper" press "$installer" 1 >/dev/null 2>&1 &
  finish_pid=$!

  texts=$out/not-started-$1-${dpi}dpi.txt
  status=0
  $WINE "$helper" box "$box" >"$texts" 2>/dev/null || status=$?
  sed 's/^/  /' "$texts"
  [ "$status" -eq 0 ] || fail "the finish page said nothing of the start it could not make (status $status)"
  import -window "$(viewable "$box")" "$out/not-started-$1-${dpi}dpi.png"
  grep -qF "Quomira100 was not started" "$texts" || fail "the box does not say that nothing was started"
  grep -qF "$folder\\Quomira100.exe" "$texts" || fail "the box does not give the program's path"
  $WINE "$helper" press "$box" 1 >/dev/null 2>&1 || fail "OK did not close the box"
  wait $finish_pid || fail "the wizard did not go after its box"
  status=0
  wait $setup_pid || status=$?
  setup_pid=""
  [ "$status" -eq 0 ] || fail "the installer ended with status $status"
  $WINE "$helper" uninstall </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
  rm -f "$explorer"
  mv "$explorer.hidden" "$explorer"
}
not_started missing
grep -qF "without Windows Explorer" "$out/not-started-missing-${dpi}dpi.txt" \
  || grep -qF "It could not be started" "$out/not-started-missing-${dpi}dpi.txt" \
  || fail "the box does not say why"
not_started broken
grep -qF "explorer.exe could not be started" "$out/not-started-broken-${dpi}dpi.txt" \
  || fail "the box does not say that explorer.exe could not be started"
echo "the failed start was said; screenshot in $out"

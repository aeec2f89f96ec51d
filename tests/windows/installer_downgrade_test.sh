#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An older version over a newer one, interactively: setup asks first. No
# ends it with status 2 and nothing changed; Yes goes on to its pages. (The
# copy installed is made newer by its registration's DisplayVersion.) Run
# through tests/win32/wine_gui.sh.
# Usage: wine_gui.sh PREFIX DPI sh installer_downgrade_test.sh SETUP HELPER OUTPUT-FOLDER
set -eu
setup=$1
helper=$2
out=$3
dpi=${QUOMIRA_EXPECT_DPI:-96}
mkdir -p "$out"
product="Quomira ${QUOMIRA_DISPLAY_VERSION:?the build sets QUOMIRA_DISPLAY_VERSION}"
installer="$product Setup "
box="$product Setup"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quomira100'
unix_folder=$WINEPREFIX/drive_c/Program\ Files/Quomira100

fail() { echo "FAILED: $*"; exit 1; }
pids=""
. "$(dirname -- "$0")/../support/x_program.sh"

if [ -e "$unix_folder" ]; then
  $WINE "$helper" uninstall </dev/null >/dev/null 2>&1 || true
fi
$WINE "$setup" /S </dev/null >/dev/null 2>&1 || fail "the first install failed"
$WINE reg add "$key" /v DisplayVersion /d 99.00 /f </dev/null >/dev/null 2>&1
before=$(cd "$unix_folder" && ls -l --time-style=+%s.%N)
setup_pid=""
trap '[ -z "$setup_pid" ] || kill $setup_pid 2>/dev/null || true' EXIT

# asked ANSWER-ID: setup started, its question shown and answered.
asked() {
  $WINE "$setup" </dev/null >/dev/null 2>&1 &
  setup_pid=$!
  texts=$out/downgrade-$1-${dpi}dpi.txt
  status=0
  $WINE "$helper" box "$box" >"$texts" 2>/dev/null || status=$?
  sed 's/^/  /' "$texts"
  [ "$status" -eq 0 ] || fail "setup did not ask before replacing a newer version (status $status)"
  grep -qF "Quomira 99.00 is installed" "$texts" || fail "the question does not name the version installed"
  grep -qF "Replace it with the older $product?" "$texts" || fail "the question does not ask"
  import -window "$(viewable "$box")" "$out/downgrade-$1-${dpi}dpi.png"
  $WINE "$helper" press "$box" "$2" >/dev/null 2>&1 || fail "the answer did not close the box"
}

asked no 7
status=0
wait $setup_pid || status=$?
setup_pid=""
[ "$status" -eq 2 ] || fail "setup answered No ended with status $status, not 2"
after=$(cd "$unix_folder" && ls -l --time-style=+%s.%N)
[ "$before" = "$after" ] || fail "setup answered No changed the folder"

asked yes 6
$WINE "$helper" page "$installer" >/dev/null 2>&1 || fail "setup answered Yes showed no page"
$WINE "$helper" press "$installer" 2 >/dev/null 2>&1 || fail "Cancel did not end the installer"
wait $setup_pid || true
setup_pid=""
$WINE "$helper" uninstall </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
echo "the downgrade was asked; screenshots in $out"

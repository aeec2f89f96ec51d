#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer on a drive whose root is empty, as a new volume's is: a drive
# letter of the prefix's own (a symbolic link in its dosdevices folder) on an
# empty folder, named to the installer test's case in QUOMIRA_EMPTY_DRIVE.
# Usage: empty_drive_test.sh EMPTY-FOLDER INSTALLER-TEST COMMAND [ARGS...]
set -eu
empty=$1
test_exe=$2
shift 2
# The prefix that tools/wine-run runs the test in.
root=$(CDPATH='' cd -- "$(dirname -- "$0")/../.." && pwd)
: "${WINEPREFIX:=$root/build/windows/wineprefix}"
letter=""
for candidate in q p o n m l k; do
  if [ ! -e "$WINEPREFIX/dosdevices/$candidate:" ] && [ ! -L "$WINEPREFIX/dosdevices/$candidate:" ]; then
    letter=$candidate
    break
  fi
done
[ -n "$letter" ] || { echo "no drive letter is free in $WINEPREFIX" >&2; exit 1; }
rm -rf "$empty"
mkdir -p "$empty" "$WINEPREFIX/dosdevices"
ln -s "$empty" "$WINEPREFIX/dosdevices/$letter:"
trap 'rm -f "$WINEPREFIX/dosdevices/$letter:"; rm -rf "$empty"' EXIT
QUOMIRA_EMPTY_DRIVE="$letter:"
export QUOMIRA_EMPTY_DRIVE
status=0
"$@" "$test_exe" --no-skip=true --test-case="an empty drive's root is a folder" || status=$?
exit $status

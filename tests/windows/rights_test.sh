#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rights on the folders the installer makes, in a Wine prefix of their
# own whose server runs with no umask. Wine keeps a folder's rights as its
# mode bits, and its server makes the folders: there, a folder made and not
# protected lets everyone write, as one made under C:\ on Windows lets every
# user change it through what it inherits. The prefix itself is made with
# the usual umask, so that its own folders are not everyone's, and afresh
# each time, so that no earlier run's leftovers count.
# Usage: rights_test.sh PREFIX WINE-RUN INSTALLER-TEST
set -eu
WINEPREFIX=$1
export WINEPREFIX
wine_run=$2
test_exe=$3
stop() {
  [ -d "$WINEPREFIX" ] || return 0
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
}
stop
rm -rf "$WINEPREFIX"
(umask 022 && "$wine_run" cmd /c exit)
stop
trap stop EXIT
umask 000
"$wine_run" "$test_exe" "--test-case=a per-machine folder only administrators can change"

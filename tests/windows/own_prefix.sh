#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a Wine prefix of its own, brought up as tools/wine-prefix
# brings up the project's (settled, able to start a program from another)
# and ended with every process in it when the command ends. For the tests
# that change what the whole prefix sees (its PATH, its installed programs),
# so that the rest need not wait for them.
# Usage: own_prefix.sh PREFIX COMMAND [ARGS...]
set -eu
WINEPREFIX=$1
shift
quomira_root=$(CDPATH='' cd -- "$(dirname -- "$0")/../.." && pwd)
. "$quomira_root/tools/wine-env"
trap wine_stop EXIT
wine_start
status=0
"$@" || status=$?
exit $status

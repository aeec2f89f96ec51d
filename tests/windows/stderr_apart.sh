#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with its standard error in a file of its own, copied to this
# script's standard error when the command ends. Under Wine, a program that
# shows windows (the installer) starts the desktop process explorer.exe, which
# takes its standard error along and keeps it open: on the test runner's pipe
# the runner would wait for it long after the test has ended.
# Usage: stderr_apart.sh COMMAND [ARGS...]
set -u
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
"$@" 2>"$errors" || status=$?
cat "$errors" >&2
exit $status

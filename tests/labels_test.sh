#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every registered test is labelled `unit` or `system`, so that a builder
# choosing one kind gets every test of it; names those that are neither.
# Usage: labels_test.sh CTEST BUILD_DIR
set -eu
unlabelled=$("$1" --test-dir "$2" -N -LE '^(unit|system)$' | sed -n 's/^ *Test *#[0-9]*: //p')
[ -z "$unlabelled" ] || {
  echo "labelled neither unit nor system (tests/CMakeLists.txt says how):" $unlabelled >&2
  exit 1
}
echo "every test is labelled unit or system"

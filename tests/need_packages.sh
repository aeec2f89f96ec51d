#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test's command once the Debian packages it needs are installed, and
# otherwise fails naming the missing ones, so that a test never passes, or
# silently goes, for want of its tools. Where there is no dpkg the packages
# are not looked up and the command itself finds what it lacks.
# Usage: need_packages.sh TEST PACKAGE... -- COMMAND [ARGUMENT...]
set -eu
test=$1
shift
missing=""
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  if command -v dpkg-query >/dev/null 2>&1 &&
    ! dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $1"
  fi
  shift
done
[ $# -gt 1 ] || { echo "need_packages.sh: no command after --" >&2; exit 2; }
shift
if [ -n "$missing" ]; then
  echo "$test needs the Debian packages$missing, which are not installed: apt-get install$missing (make test-deps installs every test's packages)" >&2
  exit 1
fi
exec "$@"

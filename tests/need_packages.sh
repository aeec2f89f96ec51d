#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test's command once the Debian packages it needs are installed.
# Otherwise it names the missing ones and, with MISSING `skip`, ends with 77,
# which CTest reports as skipped (SKIP_RETURN_CODE), so that a distribution's
# build without those tools passes and says what it did not test; with
# MISSING `fail`, or with CI=true in the environment, it fails, so that
# nothing is skipped unseen there. Where there is no dpkg the packages are not
# looked up and the command itself finds what it lacks.
# Usage: need_packages.sh skip|fail TEST PACKAGE... -- COMMAND [ARGUMENT...]
set -eu
case ${1:-} in
  skip | fail) when_missing=$1 ;;
  *) echo "need_packages.sh: the first argument is skip or fail, not '${1:-}'" >&2; exit 2 ;;
esac
[ "${CI:-}" != true ] || when_missing=fail
test=$2
shift 2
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
  if [ "$when_missing" = skip ]; then
    echo "$test skipped: it needs the Debian packages$missing, which are not installed: apt-get install$missing (make test-deps installs every test's packages)"
    exit 77
  fi
  echo "$test needs the Debian packages$missing, which are not installed: apt-get install$missing (make test-deps installs every test's packages)" >&2
  exit 1
fi
exec "$@"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's writer fails where the page or its places cannot be written (a
# full disk: /dev/full), so that the build stops rather than ship a page cut
# short; where both can, it writes both.
# Usage: make_page_test.sh NODE MAKE_PAGE TEMPLATE WORK_DIR
set -u
node=$1 make_page=$2 template=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
failed=0
fail() {
  echo "$*" >&2
  failed=1
}
for row in "index /dev/full $work/places.css" "places $work/index.html /dev/full"; do
  set -- $row
  what=$1 index=$2 places=$3
  said=$("$node" "$make_page" "$template" "$index" "$places" 2>&1)
  status=$?
  [ $status -eq 1 ] || fail "the $what to a full disk: status $status, not 1"
  case $said in
    "make_page: cannot write /dev/full") ;;
    *) fail "the $what to a full disk: said \"$said\"" ;;
  esac
done
"$node" "$make_page" "$template" "$work/index.html" "$work/places.css" \
  || fail "the page to a folder that takes it: status $?"
grep -q 'id="Form1"' "$work/index.html" || fail "the page written holds no Form1"
grep -q '#Form1' "$work/places.css" || fail "the places written hold no Form1"
exit $failed

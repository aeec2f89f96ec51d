#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream data the build made, pedantically and offline: no
# address where no home page is set; with one, the home page and the
# screenshot kept there, still valid; an address that would change the XML
# is refused.
# Usage: metainfo_test.sh SOURCE_DIR METAINFO_FILE
set -eu
source_dir=$1
metainfo_file=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }
id=io.github.quomira100.Quomira100

out=$(appstreamcli validate --pedantic --no-net "$metainfo_file" 2>&1) || fail "$out"
# The one pedantic remark is about the capital letter of the id, which the
# desktop entry's file name, the icons and the window's desktop file name
# share: desktops match the window by it, so it stays as released.
remarks=$(echo "$out" | grep -E '^[EWIP]: ' | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" || true)
[ -z "$remarks" ] || fail "appstreamcli: $remarks"
! grep -q -e '<url' -e '<screenshot' -e 'example' "$metainfo_file" ||
  fail "the AppStream data names an address though no home page is set"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo_file" ||
  fail "the AppStream data does not name the licence"

# With a home page given, the data names it and the screenshot kept there,
# and still validates; an address that would change the XML is refused.
metainfo() {
  cmake "-DMETAINFO_IN=$source_dir/app/desktop/$id.metainfo.xml.in" "-DMETAINFO_OUT=$scratch/$id.metainfo.xml" \
    "-DQUOMIRA_HOMEPAGE=$1" -P "$source_dir/app/desktop/metainfo.cmake"
}
metainfo https://quomira.example.org/ >/dev/null
grep -q '<url type="homepage">https://quomira.example.org</url>' "$scratch/$id.metainfo.xml" || fail "no home page with QUOMIRA_HOMEPAGE set"
grep -q '<image>https://quomira.example.org/screenshot.png</image>' "$scratch/$id.metainfo.xml" || fail "no screenshot with QUOMIRA_HOMEPAGE set"
out=$(appstreamcli validate --pedantic --no-net "$scratch/$id.metainfo.xml" 2>&1) || fail "$out"
remarks=$(echo "$out" | grep -E '^[EWIP]: ' | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" || true)
[ -z "$remarks" ] || fail "appstreamcli with a home page: $remarks"
for bad in 'https://a.example.org/?a=1&b=2' 'https://a.example.org/</url>' 'ftp://a.example.org' 'https://a example.org'; do
  ! metainfo "$bad" >/dev/null 2>&1 || fail "QUOMIRA_HOMEPAGE '$bad' was taken into the XML"
done
echo "appstreamcli validate --pedantic finds nothing but the capital letters of the id"

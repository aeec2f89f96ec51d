#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager would, with a test identity under
# example.org, and has lintian, pedantic and with its informational and
# experimental checks, find nothing at all in it. Where the build hardened the
# programs itself (HARDENED is 1) their ELF headers show it: position
# independent, read-only relocations bound at start and the stack protector
# (not -fcf-protection: bookworm's own start files lack its property note, so
# no program linked here carries it). No .comment notes and no RUNPATH in any case. Without DEBFULLNAME and
# DEBEMAIL neither cpack nor `make package` makes a package, and
# `make package` says why in one line, also when run under another make.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR HARDENED BUILD_TYPE
set -eu
source_dir=$1
build=$2
hardened=$3
build_type=${4:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

identity="Quomira Test Packager <packager@example.org>"
(cd "$build" && DEBFULLNAME="Quomira Test Packager" DEBEMAIL=packager@example.org \
  cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/quomira100_*_"$(dpkg --print-architecture)".deb)

# lintian names each finding on a line "X: package: tag ..."; as root it also
# says that it should not be run as root, which is no finding on the package.
lintian --pedantic -I -E "$deb" > "$scratch/lintian" 2>&1 || { cat "$scratch/lintian"; fail "lintian failed"; }
findings=$(grep -v '^running with root privileges is not recommended!$' "$scratch/lintian" || true)
# A build with the builder's own flags is hardened as the builder chose.
[ "$hardened" = 1 ] || findings=$(echo "$findings" | grep -v '^[A-Z]: quomira100: hardening-' || true)
# _FORTIFY_SOURCE needs optimisation: a debug build's calls stay unchecked.
case $build_type in
  Release | RelWithDebInfo | MinSizeRel) ;;
  *) findings=$(echo "$findings" | grep -v '^[A-Z]: quomira100: hardening-no-fortify-functions' || true) ;;
esac
[ -z "$findings" ] || fail "lintian: $findings"

[ "$(dpkg-deb -f "$deb" Maintainer)" = "$identity" ] ||
  fail "the Maintainer is '$(dpkg-deb -f "$deb" Maintainer)', not the packager '$identity'"
for binary in usr/bin/Quomira100 usr/bin/quomira; do
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./$binary" > "$scratch/binary"
  file -b "$scratch/binary" | grep -q ', stripped' || fail "$binary is not stripped: $(file -b "$scratch/binary")"
  ! readelf -S -W "$scratch/binary" | grep -q ' \.comment ' || fail "$binary keeps its .comment section"
  # The libraries are where the system keeps them: no RUNPATH or RPATH.
  ! readelf -d -W "$scratch/binary" | grep -q '(RUNPATH)\|(RPATH)' ||
    fail "$binary carries a library path: $(readelf -d -W "$scratch/binary" | grep 'RUNPATH\|RPATH')"
  [ "$hardened" = 1 ] || continue
  readelf -h "$scratch/binary" | grep -q 'Type: *DYN' || fail "$binary is not position independent"
  readelf -l -W "$scratch/binary" | grep -q 'GNU_RELRO' || fail "$binary has no read-only relocations (relro)"
  readelf -d -W "$scratch/binary" | grep -q 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' || fail "$binary does not bind at start (now)"
  readelf --dyn-syms -W "$scratch/binary" | grep -q ' __stack_chk_fail' || fail "$binary has no stack protector"
done

# Without the identity, or with half of it: no package, from cpack or make.
for given in "" "DEBFULLNAME=Quomira Test Packager" "DEBEMAIL=packager@example.org"; do
  if (cd "$build" && env -u DEBFULLNAME -u DEBEMAIL ${given:+"$given"} \
      cpack -G DEB -B "$scratch/without" >"$scratch/cpack.out" 2>&1); then
    fail "cpack made a package with only '$given'"
  fi
  grep -q 'Set DEBFULLNAME and DEBEMAIL' "$scratch/cpack.out" || fail "cpack with only '$given': $(cat "$scratch/cpack.out")"
  # make -n runs no recipe: the check must stop it all the same.
  # The make is started afresh: a parent make (a distribution's build, ctest
  # run from make) hands down its flags, level and jobserver, and the child
  # make's own notes about them are no output of the Makefile.
  if env -u DEBFULLNAME -u DEBEMAIL -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u MAKEOVERRIDES -u GNUMAKEFLAGS \
      ${given:+"$given"} \
      make -n -s -C "$source_dir" --no-print-directory package >"$scratch/make.out" 2>&1; then
    fail "make package went on with only '$given'"
  fi
  [ "$(wc -l < "$scratch/make.out")" -eq 1 ] && grep -q 'Set DEBFULLNAME and DEBEMAIL' "$scratch/make.out" ||
    fail "make package with only '$given' does not stop with one line: $(cat "$scratch/make.out")"
done
! ls "$scratch"/without/*.deb >/dev/null 2>&1 || fail "a package was made without the identity"

# A NEWS of two releases gives a changelog of two entries, newest first, each
# with its own version and notes.
printf '%s\n' '2.05 (2027-03-01)' '' '  * Second.' '' '1.50 (2026-12-22)' '' '  * First,' '    continued.' \
  > "$scratch/NEWS"
cmake -DNEWS="$scratch/NEWS" -DOUTPUT="$scratch/changelog.gz" -P "$source_dir/packaging/changelog.cmake" ||
  fail "packaging/changelog.cmake failed on a NEWS of two releases"
entries=$(zcat "$scratch/changelog.gz" | grep '^quomira100 ' | tr '\n' ' ')
[ "$entries" = "quomira100 (2.05) unstable; urgency=medium quomira100 (1.50) unstable; urgency=medium " ] ||
  fail "the changelog of two releases has the entries '$entries'"
zcat "$scratch/changelog.gz" | grep -q '^    continued\.$' || fail "the changelog lost a continued note: $(zcat "$scratch/changelog.gz")"
echo "lintian finds nothing in $(basename "$deb"); maintainer $identity"

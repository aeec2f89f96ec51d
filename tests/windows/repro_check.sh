#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows release (the .zip and the installer) twice, in
# different folders, one after the other and in different time zones and
# umasks, and fails unless both builds are the same bytes and no program in
# them names a folder of either build; diffoscope, where installed, then
# shows what differs. The first is SOURCE's own build (build/windows, which
# make windows has brought up to date) when SOURCE has no changes that are
# not committed, else one from a clone; the second is from a clone of the
# last commit in a folder whose path has a space, built in a build folder of
# another name.
# Usage: repro_check.sh [SOURCE [WORK]]   SOURCE defaults to this tree's top,
#   WORK (kept afterwards for a look) to SOURCE/build/repro-windows; the
#   clones in it are removed again when both builds are the same
set -eu
source=$(CDPATH='' cd -- "${1:-$(dirname -- "$0")/../..}" && pwd)
work=${2:-$source/build/repro-windows}
mkdir -p "$work"
work=$(CDPATH='' cd -- "$work" && pwd)
commit=$(git -C "$source" rev-parse HEAD)
if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
  echo "Building $commit twice in $work (changes not committed are not built)"
  first=""
else
  echo "Building $commit again in $work, to compare with $source/build/windows"
  first=$source/build/windows
  version=$(cat "$first/generated/display_version" 2>/dev/null || echo VERSION)
  for artefact in "quomira100-$version-win64.zip" "quomira100-$version-win64-setup.exe"; do
    [ -f "$first/packaging/windows/$artefact" ] ||
      { echo "$first/packaging/windows/$artefact is missing: make windows builds it"; exit 1; }
  done
fi

build() { # FOLDER BUILD-FOLDER TZ UMASK
  rm -rf "$1"
  git clone -q --no-local --no-checkout "$source" "$1"
  git -C "$1" checkout -q "$commit"
  (
    cd "$1"
    umask "$4"
    export TZ="$3"
    cmake --preset windows -B "$2" -DBUILD_TESTING=OFF >build.log 2>&1 \
      && cmake --build "$2" --target windows_package >>build.log 2>&1
  ) || { echo "the build in $1 failed: see $1/build.log"; exit 1; }
}

if [ -z "$first" ]; then
  build "$work/one/quomira100" "$work/one/quomira100/build/windows" UTC 022
  first=$work/one/quomira100/build/windows
  first_source=$work/one/quomira100
else
  first_source=$source
fi
second_source="$work/second place/q"
second="$second_source/out of tree"
build "$second_source" "$second" Pacific/Chatham 077

status=0
version=$(cat "$second/generated/display_version")
for artefact in "quomira100-$version-win64.zip" "quomira100-$version-win64-setup.exe"; do
  a=$first/packaging/windows/$artefact
  b=$second/packaging/windows/$artefact
  if cmp -s "$a" "$b"; then
    echo "same: $artefact ($(wc -c <"$a") bytes, sha256 $(sha256sum "$a" | cut -c1-16)...)"
  else
    echo "DIFFERENT: $artefact"
    status=1
    # Which of the files it carries differ (7-Zip also opens NSIS installers).
    for side in a b; do
      eval "file=\$$side"
      rm -rf "$work/$artefact.$side"
      if command -v 7z >/dev/null 2>&1; then
        7z x -y -o"$work/$artefact.$side" "$file" >/dev/null 2>&1 || true
      fi
    done
    if [ -d "$work/$artefact.a" ]; then
      diff -rq "$work/$artefact.a" "$work/$artefact.b" | sed "s|$work/$artefact.[ab]/||g; s/^/  /" || true
    fi
    if command -v diffoscope >/dev/null 2>&1; then
      diffoscope --text "$work/$artefact.diff.txt" "$a" "$b" >/dev/null 2>&1 || true
      echo "  diffoscope's report: $work/$artefact.diff.txt"
      head -n 40 "$work/$artefact.diff.txt" | sed 's/^/  /'
    else
      echo "  (install diffoscope to see what differs)"
    fi
  fi
done

# No file of either .zip (the programs as released, stripped) names a
# source or build folder of either build.
for side in first second; do
  eval "zip=\$$side/packaging/windows/quomira100-$version-win64.zip"
  rm -rf "$work/names.$side"
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
    "$zip" "$work/names.$side"
  for folder in "$first_source" "$first" "$second_source" "$second"; do
    if grep -rlF -- "$folder" "$work/names.$side" | sed "s|^$work/names.$side/|  |" | grep .; then
      echo "the files above of the $side build's .zip name the folder $folder"
      status=1
    fi
  done
  rm -rf "$work/names.$side"
done
[ "$status" -ne 0 ] || echo "no file of either .zip names a folder of either build"
if [ "$status" -eq 0 ]; then
  rm -rf "$work/one" "$work/second place"
fi
exit $status

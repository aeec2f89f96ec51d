#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the Windows programs from the source tree in two different
# folders, into build folders of different names, give the same bytes once
# stripped as the release strips them, and name neither folder: this build's
# own programs, and those of a copy of the tree built in WORK (a folder whose
# path has a space).
# Usage: repro_test.sh SOURCE_DIR BUILD_DIR QUOMIRA_EXE QUOMIRA100_EXE WORK
set -eu
source=$(CDPATH='' cd -- "$1" && pwd)
own_build=$(CDPATH='' cd -- "$2" && pwd)
mkdir -p "$5"
work=$(CDPATH='' cd -- "$5" && pwd)
rm -rf "$work/one" "$work/second tree"
trap 'rm -rf "$work/one" "$work/second tree"' EXIT
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$own_build/CMakeCache.txt")
mkdir -p "$work/one/build"
"$strip" -o "$work/one/build/quomira.exe" "$3"
"$strip" -o "$work/one/build/Quomira100.exe" "$4"

build() {
  tree=$1 binary=$2
  mkdir -p "$tree"
  tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$tree" -xf -
  cmake -S "$tree" -B "$binary" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOMIRA_WERROR=ON \
    -DQUOMIRA_TOOLKIT=win32 -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-w64-x86_64.cmake" >"$binary.log" 2>&1 &&
    cmake --build "$binary" --target quomira Quomira100 >>"$binary.log" 2>&1 ||
    { cat "$binary.log" >&2; echo "the build in $binary failed" >&2; exit 1; }
  strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$binary/CMakeCache.txt")
  "$strip" -o "$binary/quomira.exe" "$binary/cli/quomira.exe"
  "$strip" -o "$binary/Quomira100.exe" "$binary/app/win32/Quomira100.exe"
}

build "$work/second tree/quomira100" "$work/second tree/out-of-tree"

status=0
for program in quomira.exe Quomira100.exe; do
  if ! cmp -s "$work/one/build/$program" "$work/second tree/out-of-tree/$program"; then
    echo "$program differs between the two builds:" >&2
    cmp -l "$work/one/build/$program" "$work/second tree/out-of-tree/$program" | head -n 5 >&2
    status=1
  fi
  for folder in "$source" "$own_build" "$work/second tree/quomira100" \
      "$work/second tree/out-of-tree"; do
    if grep -q -F -- "$folder" "$work/one/build/$program" "$work/second tree/out-of-tree/$program"; then
      echo "$program names the folder $folder" >&2
      status=1
    fi
  done
done
[ $status -ne 0 ] || echo "quomira.exe and Quomira100.exe: the same bytes from both builds"
exit $status

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The configure stops, naming the flag, where the builder's flags would let the
# compiler compute other figures, and goes on with flags that keep them exact.
# Usage: exact_arithmetic_test.sh SOURCE_DIR WORK_DIR CXX
set -u
source_dir=$1 work=$2 cxx=$3
rm -rf "$work"
mkdir -p "$work/project"
cat > "$work/project/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(exact_arithmetic CXX)
include("$source_dir/cmake/ExactArithmetic.cmake")
END
failed=0
# Each row: CXXFLAGS, LDFLAGS, what the configure must say (nothing but that
# it goes on where the last is "configures").
check() {
  rm -rf "$work/build"
  said=$(CXXFLAGS=$1 LDFLAGS=$2 CXX=$cxx cmake -S "$work/project" -B "$work/build" 2>&1)
  status=$?
  shift 2
  if [ "$1" = configures ]; then
    [ $status -eq 0 ] && expected=true || expected=false
  else
    [ $status -ne 0 ] && expected=true || expected=false
  fi
  for part in "$@"; do
    [ "$part" = configures ] && part="Arithmetic in IEEE double: -ffp-contract=off"
    # The message is wrapped at any blank: compare with blanks joined.
    printf '%s' "$said" | tr -s ' \n' '  ' | grep -qF -- "$part" || expected=false
  done
  if ! $expected; then
    echo "CXXFLAGS='$cxxflags' LDFLAGS='$ldflags': the configure (status $status) should say: $*" >&2
    printf '%s\n' "$said" >&2
    failed=1
  fi
}
row() { cxxflags=$1 ldflags=$2; check "$@"; }
row "-O2 -ffast-math" "" "-ffast-math (__FAST_MATH__ in the compiled code)"
row "-O2 -Ofast" "" "-Ofast (__FAST_MATH__ in the compiled code)"
row "-O2 -ffinite-math-only" "" "-ffinite-math-only (__FINITE_MATH_ONLY__ in the compiled code)"
row "-funsafe-math-optimizations" "" "-funsafe-math-optimizations (__ASSOCIATIVE_MATH__"
row "-O2 -fno-signed-zeros" "" "-fno-signed-zeros (__NO_SIGNED_ZEROS__ in the compiled code)"
row "-O2 -freciprocal-math" "" "-freciprocal-math (__RECIPROCAL_MATH__ in the compiled code)"
row "-O2" "-Wl,--as-needed -ffast-math" "-ffast-math in the link flags (LDFLAGS)"
row "-O2 -g -ffp-contract=fast" "-Wl,-z,relro" configures
row "" "" configures
exit $failed

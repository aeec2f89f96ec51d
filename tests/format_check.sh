#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every C++ source of the tree against .clang-format. In a git checkout
# the sources are the tracked ones; in an unpacked release tarball they are
# found on disk, leaving out build trees (folders holding a CMakeCache.txt),
# whose generated sources follow no style. Fails if it found no file.
# Usage: format_check.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if [ -e .git ]; then
  git ls-files -z -- '*.cpp' '*.h' > "$list"
else
  find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 > "$list"
fi
count=$(tr -cd '\0' < "$list" | wc -c)
[ "$count" -gt 0 ] || { echo "format_check: found no C++ source to check in $(pwd)" >&2; exit 1; }
xargs -0 "$clang_format" --dry-run --Werror < "$list"
echo "format_check: $count files keep to .clang-format"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reuse lint on a copy of exactly the files git tracks, as they are in the
# working tree, so that build folders and a distribution's debian/ folder
# inside the tree are not judged as the project's files.
# Usage: reuse_test.sh SOURCE_DIR
set -eu
cd "$1"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# Tracked files deleted in the working tree are left out of the copy.
git ls-files -z | xargs -0 sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done; true' sh |
  tar --null -T - -cf - | tar -xf - -C "$copy"
[ -n "$(ls -A "$copy")" ] || { echo "reuse_test: git tracks no file in $(pwd)" >&2; exit 1; }
cd "$copy"
reuse lint

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as mandoc's linter reads them, down to its style remarks,
# with no source line over 80 bytes, and each page named under SEE ALSO with
# its section, as "name (1)" (mandoc checks this only in mdoc pages).
# Usage: man_lint_test.sh PAGE...
set -eu
status=0
for page in "$@"; do
  out=$(mandoc -T lint -W style "$page" 2>&1) || true
  [ -z "$out" ] || { echo "$out"; status=1; }
  awk -v page="$page" 'length($0) > 80 { print page ":" FNR ": longer than 80 bytes"; bad = 1 } END { exit bad }' "$page" ||
    status=1
  awk -v page="$page" '/^\.SH/ { see = ($0 ~ /^\.SH "?SEE ALSO"?$/) }
    see && /^\.(B|BR|I|IR) / && $0 !~ /^\.(BR|IR) [^ ]+ \([1-9][a-z]*\)/ { print page ":" FNR ": no section: " $0; bad = 1 }
    END { exit bad }' "$page" || status=1
done
[ "$status" -eq 0 ] && echo "mandoc finds nothing in $*"
exit "$status"

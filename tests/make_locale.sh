#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the comma-decimal locale de_DE.UTF-8 under DIR for the widget tests,
# unless the system has it already: localedef with the sources of Debian's
# locales package, no root needed. The tests load it from there through
# LOCPATH.
# Usage: make_locale.sh DIR
set -eu
dir=$1
if locale -a | grep -qix 'de_DE\.utf-*8'; then
  exit 0
fi
[ -e "$dir/de_DE.UTF-8/LC_NUMERIC" ] && exit 0
mkdir -p "$dir"
# localedef warns (status 1) about details of some locale sources; what counts
# is that the locale was written.
localedef -i de_DE -f UTF-8 "$dir/de_DE.UTF-8" || [ -e "$dir/de_DE.UTF-8/LC_NUMERIC" ]

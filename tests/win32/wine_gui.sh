#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command that shows Windows programs' windows: on a virtual X server of
# its own, in a Wine prefix kept for these tests alone, at the given DPI. The
# prefix's server is started with its input and output on /dev/null (Wine's
# services keep whatever they inherit open) and stopped at the end, so that
# nothing of Wine outlives the X server. Wine's errors are kept as
# tools/wine-env keeps them: the command's own go to its standard error.
# Usage: wine_gui.sh PREFIX DPI COMMAND [ARGS...]
#   The command sees WINE (the program to run Windows programs with,
#   tools/wine-run) and QUOMIRA_EXPECT_DPI in its environment.
set -eu
fail() {
  echo "$(basename -- "$0"): $*" >&2
  exit 1
}
# An X server of its own (tests/support/x_program.sh), so that tests with
# prefixes of their own run side by side.
pids=""
x_screen=1024x768x24
. "$(dirname -- "$0")/../support/x_program.sh"
in_xvfb sh "$0" "$@"
prefix=$1
dpi=$2
shift 2

quomira_root=$(CDPATH='' cd -- "$(dirname -- "$0")/../.." && pwd)
WINEPREFIX=$prefix
. "$quomira_root/tools/wine-env"
# Programs are started as the other Windows tests start theirs: Wine's
# errors apart, a start that Wine itself failed made again.
WINE=$quomira_root/tools/wine-run
QUOMIRA_EXPECT_DPI=$dpi
export WINE QUOMIRA_EXPECT_DPI
mkdir -p "$prefix"
trap wine_stop EXIT
# The prefix made or updated, and settled, before it is changed.
wine_stop
wine_boot
# Then the prefix's server kept until the end. The windows stand on Wine's
# virtual desktop, which places, activates, minimises and restores them
# itself, as Windows does: on a bare X server Wine would wait for a window
# manager on every window it hides, and a real one answers in its own time.
# The desktop, and each program, read the DPI and the desktop when they
# start, and none has started yet: the desktop comes with the first program
# that shows a window. The three values go in with one program.
wine_quiet wineserver -p
settings=$prefix/drive_c/windows/temp/quomira-gui.reg
mkdir -p "${settings%/*}"
printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
  "\"LogPixels\"=dword:$(printf '%08x' "$dpi")" '' '[HKEY_CURRENT_USER\Software\Wine\Explorer]' \
  '"Desktop"="Default"' '' '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' '"Default"="1024x768"' \
  >"$settings"
wine_quiet wine reg import 'C:\windows\temp\quomira-gui.reg'
rm -f "$settings"
# And a program able to start another, before the command runs.
wine_quiet wine wineboot
wine_nested_start
"$@"

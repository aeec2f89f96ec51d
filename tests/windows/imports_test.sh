#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program loads only DLLs that come with Windows itself: the C++ runtime,
# GCC's support library and the threads library are linked in.
# Usage: imports_test.sh OBJDUMP PROGRAM...
set -eu
objdump=$1
shift
system="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll
oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll windowscodecs.dll"
status=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  if [ -z "$dlls" ]; then
    echo "$program: no imports found" >&2
    status=1
  fi
  for dll in $dlls; do
    case " $(echo $system) " in
      *" $dll "*) ;;
      *) echo "$program: loads $dll, which Windows does not have" >&2; status=1 ;;
    esac
  done
done
exit $status

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A text file of the Windows release: INPUT with CR LF line ends as OUTPUT,
# and with STRIP_COMMENTS its lines starting with "#" left out.
# Usage: cmake -DINPUT=... -DOUTPUT=... [-DSTRIP_COMMENTS=ON] -P windows_text.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
if(STRIP_COMMENTS)
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")

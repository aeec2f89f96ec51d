# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream data from its template. The home page, and the
# screenshot kept on it, are named only when a home page is given: without one
# the data names no address at all.
# Input: METAINFO_IN, METAINFO_OUT, QUOMIRA_HOMEPAGE (may be empty). Included by
# app/CMakeLists.txt, or run alone: cmake -DMETAINFO_IN=... -DMETAINFO_OUT=...
# -DQUOMIRA_HOMEPAGE=... -P metainfo.cmake
set(QUOMIRA_HOMEPAGE_ENTRIES "")
set(QUOMIRA_SCREENSHOT_ENTRIES "")
if(NOT QUOMIRA_HOMEPAGE STREQUAL "")
  if(NOT QUOMIRA_HOMEPAGE MATCHES "^https?://[^ \t<>&\"']+$")
    message(FATAL_ERROR "QUOMIRA_HOMEPAGE must be an http or https address without spaces or XML markup, not \"${QUOMIRA_HOMEPAGE}\"")
  endif()
  string(REGEX REPLACE "/+$" "" homepage "${QUOMIRA_HOMEPAGE}")
  set(QUOMIRA_HOMEPAGE_ENTRIES "  <url type=\"homepage\">${homepage}</url>\n")
  string(CONCAT QUOMIRA_SCREENSHOT_ENTRIES
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window after six years at 0.1 on 100</caption>\n"
    "      <image>${homepage}/screenshot.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file("${METAINFO_IN}" "${METAINFO_OUT}" @ONLY)

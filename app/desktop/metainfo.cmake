# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream data from its template. The home page, and the
# screenshot kept on it, are named only when a home page is given: without one
# the data names no address at all.
# The release is the project's version and its day (cmake/Version.cmake);
# run alone, the newest release of NEWS, which the build checks is that one.
# Input: METAINFO_IN, METAINFO_OUT, QUOMIRA_HOMEPAGE (may be empty). Included by
# app/CMakeLists.txt, or run alone: cmake -DMETAINFO_IN=... -DMETAINFO_OUT=...
# -DQUOMIRA_HOMEPAGE=... -P metainfo.cmake
if(NOT DEFINED QUOMIRA_DISPLAY_VERSION OR NOT DEFINED QUOMIRA_RELEASE_DATE)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../NEWS newest REGEX "^[0-9][^ ]* \\([0-9-]+\\)$" LIMIT_COUNT 1)
  if(NOT newest MATCHES "^([^ ]+) \\(([0-9-]+)\\)$")
    message(FATAL_ERROR "NEWS names no release \"VERSION (YYYY-MM-DD)\"")
  endif()
  set(QUOMIRA_DISPLAY_VERSION ${CMAKE_MATCH_1})
  set(QUOMIRA_RELEASE_DATE ${CMAKE_MATCH_2})
endif()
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

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, in the top project(VERSION MAJOR.MINOR.REVISION).
# Everything that names it is made from it here:
#   QUOMIRA_DISPLAY_VERSION  the form people read: the major version, a dot
#                            and the minor version in two digits (2.5.0 is
#                            shown as 2.05, 10.12.0 as 10.12)
#   QUOMIRA_RELEASE_DATE     the day of that release, YYYY-MM-DD, from NEWS,
#                            whose newest release must be this version
#   QUOMIRA_VERSION_HEADER   app/version_info.h, for the code and the Windows
#                            version resources, in QUOMIRA_GENERATED_DIR;
#                            about/display_version.h, the same version for
#                            the About dialog's captions, which may not
#                            include app/
# A new version is this one edit and its entry in NEWS.
if(PROJECT_VERSION_MINOR GREATER 99)
  message(FATAL_ERROR "The minor version is shown in two digits: ${PROJECT_VERSION} has more")
endif()
if(PROJECT_VERSION_MINOR LESS 10)
  set(QUOMIRA_DISPLAY_VERSION "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
  set(QUOMIRA_DISPLAY_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
# Four numbers, as Windows and NSIS write a version.
set(QUOMIRA_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS quomira_newest REGEX "^[0-9][^ ]* \\([0-9-]+\\)$" LIMIT_COUNT 1)
if(NOT quomira_newest MATCHES "^([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
  message(FATAL_ERROR "NEWS names no release \"VERSION (YYYY-MM-DD)\" at the left margin")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL QUOMIRA_DISPLAY_VERSION)
  message(FATAL_ERROR "The newest release in NEWS is ${CMAKE_MATCH_1}, but the project's version is "
    "${PROJECT_VERSION} (shown as ${QUOMIRA_DISPLAY_VERSION}): add its release to NEWS")
endif()
set(QUOMIRA_RELEASE_DATE ${CMAKE_MATCH_2})

set(QUOMIRA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(QUOMIRA_VERSION_HEADER ${QUOMIRA_GENERATED_DIR}/app/version_info.h)
configure_file(${PROJECT_SOURCE_DIR}/app/version_info.h.in ${QUOMIRA_VERSION_HEADER} @ONLY)
# The Windows manifests name the version too; the resource scripts find them
# beside the header.
configure_file(${PROJECT_SOURCE_DIR}/app/win32/quomira100.manifest.in
  ${QUOMIRA_GENERATED_DIR}/app/win32/quomira100.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cli/quomira.manifest.in
  ${QUOMIRA_GENERATED_DIR}/cli/quomira.manifest @ONLY)
file(CONFIGURE OUTPUT ${QUOMIRA_GENERATED_DIR}/about/display_version.h CONTENT
  "// Written by cmake/Version.cmake from the top CMakeLists.txt's version.
#pragma once
#define QUOMIRA_DISPLAY_VERSION \"${QUOMIRA_DISPLAY_VERSION}\"
")
# For make and the scripts, which name the release files by it.
file(CONFIGURE OUTPUT ${QUOMIRA_GENERATED_DIR}/display_version CONTENT "${QUOMIRA_DISPLAY_VERSION}\n")

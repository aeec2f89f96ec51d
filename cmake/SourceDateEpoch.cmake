# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# QUOMIRA_SOURCE_DATE_EPOCH: the time that released files carry.
# SOURCE_DATE_EPOCH as the builder sets it, else the last commit's time, else
# the time git archive wrote into the tarball (packaging/source-date-epoch),
# else the day of the newest release in NEWS; empty, with a warning, when none
# is known. make package, cpack and the Windows and web releases take it from
# here.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(QUOMIRA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(QUOMIRA_SOURCE_DATE_EPOCH "")
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE QUOMIRA_SOURCE_DATE_EPOCH
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT QUOMIRA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source-date-epoch QUOMIRA_SOURCE_DATE_EPOCH
      REGEX "^[0-9]+$" LIMIT_COUNT 1)
  endif()
  # A tree with neither: the day of the newest release in NEWS (read by
  # cmake/Version.cmake), still one fixed value.
  if(NOT QUOMIRA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$" AND QUOMIRA_RELEASE_DATE MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
    execute_process(COMMAND date -u -d "${QUOMIRA_RELEASE_DATE}T00:00:00Z" +%s
      OUTPUT_VARIABLE QUOMIRA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT QUOMIRA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "No SOURCE_DATE_EPOCH, commit time or tarball time: packages take the time of the build")
  set(QUOMIRA_SOURCE_DATE_EPOCH "")
endif()

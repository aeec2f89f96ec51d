# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has installed the tree (CPACK_PRE_BUILD_SCRIPTS): the
# Debian package carries Debian's documents in place of the upstream ones,
# the machine-readable copyright file and the changelog made from NEWS,
# signed by the packager whose DEBFULLNAME and DEBEMAIL are set now.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/quomira100")
if(NOT EXISTS "${doc}/NEWS")
  message(FATAL_ERROR "package_documents.cmake: no NEWS in ${doc}: the staged tree is not where it was looked for")
endif()
file(REMOVE "${doc}/NEWS" "${doc}/LICENSE")
# The same modes whatever the umask of the checkout and of this run.
file(COPY "${CPACK_QUOMIRA_SOURCE_DIR}/packaging/copyright" DESTINATION "${doc}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND "${CMAKE_COMMAND}" "-DNEWS=${CPACK_QUOMIRA_SOURCE_DIR}/NEWS"
  "-DOUTPUT=${doc}/changelog.gz" -P "${CPACK_QUOMIRA_SOURCE_DIR}/packaging/changelog.cmake"
  COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

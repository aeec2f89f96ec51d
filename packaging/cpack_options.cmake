# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes a package (CPACK_PROJECT_CONFIG_FILE): the
# Debian package's maintainer is the packager, named as Debian's own tools
# name them, by DEBFULLNAME and DEBEMAIL. The project invents no address.
if(CPACK_GENERATOR STREQUAL "DEB")
  if("$ENV{DEBFULLNAME}" STREQUAL "" OR "$ENV{DEBEMAIL}" STREQUAL "")
    message(FATAL_ERROR "Set DEBFULLNAME and DEBEMAIL to the packager's name and e-mail address (DEBFULLNAME='Jane Doe' DEBEMAIL=jane@example.org) to build the Debian package.")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
# The package's file and archive times: the builder's SOURCE_DATE_EPOCH, else
# the one the configure found (the last commit's time).
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "" AND NOT CPACK_QUOMIRA_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_QUOMIRA_SOURCE_DATE_EPOCH}")
endif()

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# quomira_install_man_page(PAGE): writes the manual page PAGE (a file of the
# current source folder named NAME.SECTION) with the release's version and day
# in its header (@QUOMIRA_DISPLAY_VERSION@, @QUOMIRA_RELEASE_DATE@, from
# cmake/Version.cmake) into the build folder, compresses it with gzip -9n at
# build time, so that the same page gives the same bytes, and installs
# NAME.SECTION.gz to share/man/manSECTION. The global property
# QUOMIRA_MAN_PAGES lists the written pages, for the tests.
include(GNUInstallDirs)
function(quomira_install_man_page page)
  if(NOT page MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "quomira_install_man_page: ${page} has no section suffix")
  endif()
  set(section ${CMAKE_MATCH_1})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${page})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${page} ${source} @ONLY)
  set_property(GLOBAL APPEND PROPERTY QUOMIRA_MAN_PAGES ${source})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${source} ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "man_${page}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The header-only libraries, found by their own CMake package files:
# fast_float (libfast-float-dev) and dragonbox (libdragonbox-dev) for number
# text, doctest (doctest-dev) for the tests. Their headers serve every target,
# so a cross build takes the build machine's: dragonbox's package files lie in
# a folder of the build machine's architecture (lib/<triplet>/cmake).
#
# A cross compiler must not see the build machine's /usr/include, which the
# packages name as their include folder, so each library's own folder alone
# is linked into the build tree and given by an interface target:
#   quomira::number_headers  <fast_float/...>, <dragonbox/...>
#   quomira::doctest         <doctest/doctest.h>
file(GLOB quomira_multiarch_cmake LIST_DIRECTORIES true /usr/lib/*-*/cmake)
set(quomira_package_paths /usr/lib/cmake /usr/share/cmake ${quomira_multiarch_cmake})

set(quomira_header_root ${PROJECT_BINARY_DIR}/header_libraries)
file(MAKE_DIRECTORY ${quomira_header_root})

# quomira_link_headers(TARGET IMPORTED SUBFOLDER): SUBFOLDER of the include
# folders of IMPORTED, linked into the interface target TARGET's folder.
function(quomira_link_headers target imported subfolder)
  set(found "")
  get_target_property(dirs ${imported} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(IS_DIRECTORY ${dir}/${subfolder})
      set(found ${dir}/${subfolder})
      break()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${imported} names no include folder with ${subfolder}/ (it names: ${dirs})")
  endif()
  set(into ${quomira_header_root}/${target})
  file(MAKE_DIRECTORY ${into})
  file(REMOVE ${into}/${subfolder})
  file(CREATE_LINK ${found} ${into}/${subfolder} SYMBOLIC)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${into})
  endif()
endfunction()

find_package(FastFloat CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS ${quomira_package_paths})
find_package(dragonbox CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS ${quomira_package_paths})
quomira_link_headers(quomira_number_headers FastFloat::fast_float fast_float)
quomira_link_headers(quomira_number_headers dragonbox::dragonbox dragonbox)
add_library(quomira::number_headers ALIAS quomira_number_headers)

if(BUILD_TESTING)
  find_package(doctest CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS ${quomira_package_paths})
  quomira_link_headers(quomira_doctest doctest::doctest doctest)
  add_library(quomira::doctest ALIAS quomira_doctest)
endif()

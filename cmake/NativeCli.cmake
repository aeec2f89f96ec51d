# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line built for this machine, without a toolkit, in its own
# build folder: the Windows and web suites compare their programs with it, so
# every build of theirs brings it up to date (target native_quomira). Its
# path: QUOMIRA_NATIVE_QUOMIRA.
include_guard(GLOBAL)
include(ExternalProject)
set(QUOMIRA_NATIVE_DIR ${PROJECT_BINARY_DIR}/native CACHE PATH
  "Where the native command line that the Windows and web builds are compared with is built")
set(QUOMIRA_NATIVE_QUOMIRA ${QUOMIRA_NATIVE_DIR}/cli/quomira)
# The Windows and the web build may bring it up to date at the same time
# (make test-windows and make test-web at once): each configures and builds
# it holding a lock on it.
find_program(QUOMIRA_FLOCK flock REQUIRED)
set(native_locked ${QUOMIRA_FLOCK} ${QUOMIRA_NATIVE_DIR}.lock)
# The toolchain of this build is not the native one's: its configure gets
# none of it, and the machine's own compiler.
ExternalProject_Add(native_quomira
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QUOMIRA_NATIVE_DIR}
  CONFIGURE_COMMAND ${native_locked} ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} -S <SOURCE_DIR> -B <BINARY_DIR>
    -DCMAKE_BUILD_TYPE=Release -DQUOMIRA_WERROR=ON -DQUOMIRA_TOOLKIT=none -DBUILD_TESTING=OFF
  BUILD_COMMAND ${native_locked} ${CMAKE_COMMAND} --build <BINARY_DIR> --target quomira
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${QUOMIRA_NATIVE_QUOMIRA}
  INSTALL_COMMAND "")

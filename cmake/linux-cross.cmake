# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for another Linux architecture with Debian's cross compilers
# (g++-TRIPLET), the tests run under qemu-user. Included by the toolchain
# file of each architecture, which sets QUOMIRA_CROSS_TRIPLET (GNU triplet),
# QUOMIRA_CROSS_PROCESSOR and QUOMIRA_CROSS_QEMU (the qemu-user program).
# Only the layers without Qt build so (QUOMIRA_TOOLKIT=none): Qt is not installed
# for the other architectures.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUOMIRA_CROSS_PROCESSOR})
set(CMAKE_CXX_COMPILER ${QUOMIRA_CROSS_TRIPLET}-g++)
set(CMAKE_C_COMPILER ${QUOMIRA_CROSS_TRIPLET}-gcc)

# Libraries and headers from the target's own folder; programs run during the
# build are the build machine's. The header-only libraries' package files are
# the build machine's too (cmake/HeaderLibraries.cmake).
set(CMAKE_FIND_ROOT_PATH /usr/${QUOMIRA_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests, and the programs they start, run under qemu-user with the
# target's libraries (-L).
find_program(QUOMIRA_CROSS_EMULATOR ${QUOMIRA_CROSS_QEMU} NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUOMIRA_CROSS_EMULATOR)
  message(FATAL_ERROR "${QUOMIRA_CROSS_QEMU} is missing: apt-get install qemu-user")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOMIRA_CROSS_EMULATOR} -L /usr/${QUOMIRA_CROSS_TRIPLET})

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for 64-bit Windows with Debian's MinGW-w64 compilers, the ones
# with POSIX threads (std::thread and std::mutex need them). Everything is
# linked statically, so each .exe needs no DLL beyond the system's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUOMIRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUOMIRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUOMIRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUOMIRA_MINGW_TRIPLET}-windres)
set(CMAKE_STRIP ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-strip CACHE FILEPATH
  "strip, keeping the time stamp of the PE header")

# Libraries and headers come from the MinGW-w64 sysroot only; programs run
# during the build are the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${QUOMIRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Hardened as Windows programs are: a stack protector (its library, libssp,
# linked in statically as well), checked buffer functions, and a PE header
# that asks for address space layout randomisation with 64-bit entropy and a
# stack and heap that cannot run code.
set(quomira_hardening "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
# Reproducible: no link time in the PE header, and no folder of the source or
# the build tree in the code (in assertion messages, say).
get_filename_component(quomira_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The flags are a command line: a folder is quoted, since it may hold spaces.
set(quomira_prefix_maps "\"-ffile-prefix-map=${quomira_source_root}/=\"")
if(CMAKE_BINARY_DIR)
  string(APPEND quomira_prefix_maps " \"-ffile-prefix-map=${CMAKE_BINARY_DIR}/=\"")
endif()
set(CMAKE_C_FLAGS_INIT "${quomira_hardening} ${quomira_prefix_maps}")
set(CMAKE_CXX_FLAGS_INIT "${quomira_hardening} ${quomira_prefix_maps}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -fstack-protector-strong \
-Wl,--dynamicbase,--nxcompat,--high-entropy-va -Wl,--no-insert-timestamp")

# Tests run under Wine, in the project's own prefix (tools/wine-run).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
endif()


# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's emscripten: its own toolchain file, with C++
# exceptions on (run-time errors are exceptions) and the JS optimiser given
# Debian's acorn.
find_program(QUOMIRA_EMCC emcc REQUIRED)
file(REAL_PATH ${QUOMIRA_EMCC} emcc_real)
get_filename_component(emscripten_root ${emcc_real} DIRECTORY)
if(NOT EXISTS ${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
  set(emscripten_root /usr/share/emscripten)
endif()
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

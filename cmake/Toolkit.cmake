# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# QUOMIRA_TOOLKIT: the one choice of what draws the forms, named as the
# folders that hold each toolkit's mechanism (runtime/qt, app/win32, ...):
#   qt     the Qt window (the default on Linux)
#   win32  Windows' own controls (the default when the target is Windows)
#   web    the page, built with emscripten (the only one with its toolchain)
#   none   no window: the layers without a toolkit, the command line and
#          their tests
if(EMSCRIPTEN)
  set(quomira_default_toolkit web)
elseif(WIN32)
  set(quomira_default_toolkit win32)
else()
  set(quomira_default_toolkit qt)
endif()
set(QUOMIRA_TOOLKIT ${quomira_default_toolkit} CACHE STRING "What draws the forms: qt, win32, web or none")
set_property(CACHE QUOMIRA_TOOLKIT PROPERTY STRINGS qt win32 web none)
if(NOT QUOMIRA_TOOLKIT MATCHES "^(qt|win32|web|none)$")
  message(FATAL_ERROR "QUOMIRA_TOOLKIT is ${QUOMIRA_TOOLKIT}: it is one of qt, win32, web and none")
endif()
if(EMSCRIPTEN AND NOT QUOMIRA_TOOLKIT STREQUAL "web")
  message(FATAL_ERROR "With emscripten the toolkit is web, not ${QUOMIRA_TOOLKIT}")
elseif(QUOMIRA_TOOLKIT STREQUAL "web" AND NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web toolkit builds with emscripten's toolchain (the web preset)")
elseif(QUOMIRA_TOOLKIT STREQUAL "win32" AND NOT WIN32)
  message(FATAL_ERROR "The win32 toolkit builds for Windows (the windows preset)")
endif()

# quomira_add_toolkit_folder(): the current layer's folder of the chosen
# toolkit, where the layer has one.
function(quomira_add_toolkit_folder)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${QUOMIRA_TOOLKIT}/CMakeLists.txt)
    add_subdirectory(${QUOMIRA_TOOLKIT})
  endif()
endfunction()

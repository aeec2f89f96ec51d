# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening of Debian's dpkg-buildflags (hardening=+all), added only where
# the builder passes no compiler or linker flags of their own, and of it only
# what the target's compiler and linker take (-fcf-protection is x86 alone,
# -fstack-clash-protection not everywhere). Sets QUOMIRA_HARDENED to 1 when
# the build hardens the programs itself.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# A distribution's flags win. As CMake takes CXXFLAGS and LDFLAGS from the
# environment at the first configure only, so is the environment read then;
# flags given later on the command line count too.
if(NOT DEFINED QUOMIRA_BUILDER_FLAGS_AT_FIRST_CONFIGURE)
  set(flags_given OFF)
  foreach(variable CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
    if(NOT "$ENV{${variable}}" STREQUAL "")
      set(flags_given ON)
    endif()
  endforeach()
  set(QUOMIRA_BUILDER_FLAGS_AT_FIRST_CONFIGURE ${flags_given} CACHE INTERNAL
    "CFLAGS, CXXFLAGS, CPPFLAGS or LDFLAGS were set when this build folder was first configured")
endif()
set(quomira_builder_flags ${QUOMIRA_BUILDER_FLAGS_AT_FIRST_CONFIGURE})
if(NOT "${CMAKE_CXX_FLAGS}" STREQUAL "" OR NOT "${CMAKE_EXE_LINKER_FLAGS}" STREQUAL "")
  set(quomira_builder_flags ON)
endif()

set(QUOMIRA_HARDENED 0)
if(QUOMIRA_HARDENING AND NOT quomira_builder_flags AND NOT WIN32 AND NOT EMSCRIPTEN
    AND NOT QUOMIRA_SANITIZE AND NOT QUOMIRA_FUZZ)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  set(taken "")
  set(left "")
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat
      -Werror=format-security)
    string(MAKE_C_IDENTIFIER "QUOMIRA_CXX_TAKES${flag}" result)
    # Each with those taken before it: -Werror=format-security needs -Wformat.
    list(JOIN taken " " CMAKE_REQUIRED_FLAGS)
    check_cxx_compiler_flag(${flag} ${result})
    unset(CMAKE_REQUIRED_FLAGS)
    if(${result})
      add_compile_options(${flag})
      list(APPEND taken ${flag})
    else()
      list(APPEND left ${flag})
    endif()
  endforeach()
  # Fortification works only where the compiler optimises.
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  foreach(flag -z,relro -z,now)
    string(MAKE_C_IDENTIFIER "QUOMIRA_LINKER_TAKES_${flag}" result)
    check_linker_flag(CXX LINKER:${flag} ${result})
    if(${result})
      add_link_options(LINKER:${flag})
      list(APPEND taken -Wl,${flag})
    else()
      list(APPEND left -Wl,${flag})
    endif()
  endforeach()
  # No path of this machine in what is released; debug builds keep theirs
  # for the debugger.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>)
  set(QUOMIRA_HARDENED 1)
  list(JOIN taken " " taken)
  message(STATUS "Hardened build (no CFLAGS, CXXFLAGS or LDFLAGS given): ${taken}")
  if(left)
    list(JOIN left " " left)
    message(STATUS "Not taken by this target's compiler or linker: ${left}")
  endif()
elseif(quomira_builder_flags)
  message(STATUS "The builder's own compiler and linker flags are used as they are")
endif()

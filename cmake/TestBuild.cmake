# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the tests' own code is built. The libraries under test keep the build's
# optimisation, so the code tested is the code shipped; the test sources, the
# test support code and the tests' helper programs are compiled at -O1 where
# the build optimises further (Release, MinSizeRel, a distribution's -O2), as
# optimising them costs compile time and checks nothing more. -O1, not -O0:
# _FORTIFY_SOURCE and the warnings drawn from the optimiser's flow analysis
# (-Wmaybe-uninitialized and the like) need optimisation, and stay. The
# arithmetic flags (cmake/ExactArithmetic.cmake) reach these sources as every
# other, as options of the whole tree. On WebAssembly the test programs are
# linked without the release link's wasm-opt passes and JS minifying; the page
# and the variants of it that the browser tests load keep the release link.
string(TOUPPER "${CMAKE_BUILD_TYPE}" quomira_test_build_type)
set(quomira_test_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${quomira_test_build_type}}")
if(quomira_test_flags MATCHES "(^| )-O([2-9]|s|z|fast)( |$)")
  set(QUOMIRA_TEST_OPTIMISATION -O1)
else()
  set(QUOMIRA_TEST_OPTIMISATION "")
endif()

# quomira_test_code(TARGET...): each target is test code (a test, its support
# library or a helper program only the tests run), built as said above.
function(quomira_test_code)
  foreach(target IN LISTS ARGN)
    if(QUOMIRA_TEST_OPTIMISATION)
      # The last -O on the command line wins; C++ only (windres reads -O as
      # its output format).
      target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX>:${QUOMIRA_TEST_OPTIMISATION}>)
      get_target_property(type ${target} TYPE)
      if(EMSCRIPTEN AND type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE ${QUOMIRA_TEST_OPTIMISATION})
      endif()
    endif()
  endforeach()
endfunction()

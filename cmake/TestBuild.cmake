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
# Where such a build asks for debug information in its flags (a
# distribution's -g, for the debug symbols of the programs it installs), the
# tests' own code is compiled without it (-g0): the test programs are not
# installed, so nothing reads theirs, and it costs a third of their compile.
# Debug and RelWithDebInfo builds, where a developer runs the tests under a
# debugger, keep it.
string(TOUPPER "${CMAKE_BUILD_TYPE}" quomira_test_build_type)
set(quomira_test_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${quomira_test_build_type}}")
if(quomira_test_flags MATCHES "(^| )-O([2-9]|s|z|fast)( |$)")
  set(QUOMIRA_TEST_OPTIMISATION -O1)
else()
  set(QUOMIRA_TEST_OPTIMISATION "")
endif()
set(quomira_test_debug_info "")
if(QUOMIRA_TEST_OPTIMISATION AND quomira_test_flags MATCHES "(^| )-g[^ ]*( |$)"
    AND NOT quomira_test_build_type MATCHES "^(DEBUG|RELWITHDEBINFO)$")
  set(quomira_test_debug_info -g0)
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
      if(quomira_test_debug_info)
        target_compile_options(${target} PRIVATE
          $<$<COMPILE_LANGUAGE:CXX>:${quomira_test_debug_info}>)
      endif()
      get_target_property(type ${target} TYPE)
      if(EMSCRIPTEN AND type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE ${QUOMIRA_TEST_OPTIMISATION})
      endif()
    endif()
  endforeach()
endfunction()

# quomira_fuzz_replay(TARGET LIBRARIES...): a doctest suite that replays the
# fuzz target TARGET (fuzz/TARGET.cpp) on its seed corpus and its kept
# regression cases. fuzz/replay_test.cpp, the same for every target, is
# compiled once per build (the library fuzz_replay); the folders it reads come
# from a source written here for each target.
function(quomira_fuzz_replay target)
  set(fuzz ${PROJECT_SOURCE_DIR}/fuzz)
  if(NOT TARGET fuzz_replay)
    add_library(fuzz_replay OBJECT ${fuzz}/replay_test.cpp)
    target_link_libraries(fuzz_replay PRIVATE quomira::doctest)
    target_compile_definitions(fuzz_replay PRIVATE DOCTEST_CONFIG_REQUIRE_STRINGIFICATION_FOR_ALL_USED_TYPES)
    quomira_test_code(fuzz_replay)
  endif()
  set(folders ${CMAKE_CURRENT_BINARY_DIR}/${target}_folders.cpp)
  file(CONFIGURE OUTPUT ${folders} CONTENT
"// The folders that fuzz/replay_test.cpp replays for ${target}.
extern const char fuzzCorpus[] = \"${fuzz}/corpus/${target}\";
extern const char fuzzRegressions[] = \"${fuzz}/regressions/${target}\";
")
  if(EMSCRIPTEN)
    quomira_add_node_doctest(${target}_replay SOURCES ${fuzz}/${target}.cpp ${folders}
      LIBRARIES fuzz_replay ${ARGN})
  else()
    quomira_add_doctest(${target}_replay SOURCES ${fuzz}/${target}.cpp ${folders}
      LIBRARIES fuzz_replay ${ARGN})
  endif()
endfunction()

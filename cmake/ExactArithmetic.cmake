# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The growth figures are the exact IEEE double results of each product and
# sum, the same bits on every machine. So: no contraction into fused
# multiply-adds, no fast-math, and every double operation evaluated in double.
# 32-bit x86 computes in the x87 unit's extended precision unless told to use
# SSE2 (the program then needs a processor with SSE2, any made since 2003); a
# target whose compiler cannot promise double evaluation stops the configure.
include(CheckCXXSourceCompiles)
set(QUOMIRA_ARITHMETIC_FLAGS -ffp-contract=off)
check_cxx_source_compiles("
#if !defined(__i386__)
#error not 32-bit x86
#endif
int main() { return 0; }" QUOMIRA_TARGET_X86_32)
if(QUOMIRA_TARGET_X86_32)
  list(APPEND QUOMIRA_ARITHMETIC_FLAGS -msse2 -mfpmath=sse)
endif()

list(JOIN QUOMIRA_ARITHMETIC_FLAGS " " CMAKE_REQUIRED_FLAGS)
check_cxx_source_compiles("
#include <cfloat>
#include <limits>
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error double operations are not evaluated in double
#endif
static_assert(std::numeric_limits<double>::is_iec559, \"double is not IEEE 754\");
static_assert(std::numeric_limits<double>::digits == 53, \"double has not 53 bits\");
int main() { return 0; }" QUOMIRA_DOUBLE_EVALUATION)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT QUOMIRA_DOUBLE_EVALUATION)
  message(FATAL_ERROR "With ${QUOMIRA_ARITHMETIC_FLAGS}, ${CMAKE_CXX_COMPILER} does not promise to "
    "evaluate double operations in IEEE double (FLT_EVAL_METHOD is not 0, or double is not IEEE "
    "754 binary64) on ${CMAKE_SYSTEM_PROCESSOR}: the figures would differ from every other "
    "machine's. Give the compiler flags that make it so (CXXFLAGS) and configure again.")
endif()

# The builder's flags (CXXFLAGS, LDFLAGS) may allow the compiler to compute
# other figures: fast-math reassociates sums and flushes subnormals to zero,
# finite-math-only drops the overflow to infinity that ends a press. Each
# setting is read from the compiled code, as the compiler sees the flags, and
# stops the configure naming the flags that give it; none is taken away
# quietly. -Ofast, -ffast-math and -mdaz-ftz also act at link time, where they
# set the processor to flush subnormals at start, and no macro shows it.
string(TOUPPER "${CMAKE_BUILD_TYPE}" quomira_build_type)
set(quomira_builder_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${quomira_build_type}}")
set(quomira_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${quomira_build_type}}")
set(quomira_unsafe_flags -Ofast -ffast-math -ffinite-math-only -fno-honor-infinities
  -fno-honor-nans -funsafe-math-optimizations -fassociative-math -freciprocal-math
  -fno-signed-zeros -mdaz-ftz)
function(quomira_flags_named out flags)
  separate_arguments(words UNIX_COMMAND "${flags}")
  set(named)
  foreach(word IN LISTS words)
    if(word IN_LIST quomira_unsafe_flags)
      list(APPEND named "${word}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES named)
  list(JOIN named " " named)
  set(${out} "${named}" PARENT_SCOPE)
endfunction()
set(quomira_unsafe_settings FAST_MATH FINITE_MATH_ONLY ASSOCIATIVE_MATH RECIPROCAL_MATH
  NO_SIGNED_ZEROS)
# One compile where the flags are sound, checked at every configure as the
# flags may have changed since the last; each setting apart to name it.
function(quomira_check_settings result)
  set(source "")
  foreach(setting IN LISTS ARGN)
    string(APPEND source "#if defined(__${setting}__) && __${setting}__\n#error __${setting}__\n#endif\n")
  endforeach()
  unset(${result} CACHE)
  list(JOIN QUOMIRA_ARITHMETIC_FLAGS " " CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${source}int main() { return 0; }" ${result})
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()
quomira_check_settings(QUOMIRA_SOUND_ARITHMETIC ${quomira_unsafe_settings})
if(NOT QUOMIRA_SOUND_ARITHMETIC)
  foreach(setting IN LISTS quomira_unsafe_settings)
    quomira_check_settings(QUOMIRA_WITHOUT_${setting} ${setting})
    if(NOT QUOMIRA_WITHOUT_${setting})
      quomira_flags_named(named "${quomira_builder_flags}")
      if(named STREQUAL "")
        set(named "the compiler's own settings")
      endif()
      message(FATAL_ERROR "${named} (__${setting}__ in the compiled code): under it the "
        "compiler may compute other growth figures than IEEE double arithmetic gives. Configure "
        "again without it (CXXFLAGS, CFLAGS).")
    endif()
  endforeach()
endif()
quomira_flags_named(named "${quomira_link_flags}")
if(NOT named STREQUAL "")
  message(FATAL_ERROR "${named} in the link flags (LDFLAGS): linked with it, the programs "
    "flush subnormal numbers to zero and so compute other growth figures. Configure again "
    "without it.")
endif()
add_compile_options(${QUOMIRA_ARITHMETIC_FLAGS})
message(STATUS "Arithmetic in IEEE double: ${QUOMIRA_ARITHMETIC_FLAGS}")

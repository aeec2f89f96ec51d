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
add_compile_options(${QUOMIRA_ARITHMETIC_FLAGS})
message(STATUS "Arithmetic in IEEE double: ${QUOMIRA_ARITHMETIC_FLAGS}")

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian riscv64, cross-built with g++-riscv64-linux-gnu and tested under qemu-riscv64
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET riscv64-linux-gnu)
set(QUOMIRA_CROSS_PROCESSOR riscv64)
set(QUOMIRA_CROSS_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

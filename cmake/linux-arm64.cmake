# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian arm64, cross-built with g++-aarch64-linux-gnu and tested under qemu-aarch64
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET aarch64-linux-gnu)
set(QUOMIRA_CROSS_PROCESSOR aarch64)
set(QUOMIRA_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian armhf, cross-built with g++-arm-linux-gnueabihf and tested under qemu-arm
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET arm-linux-gnueabihf)
set(QUOMIRA_CROSS_PROCESSOR armv7l)
set(QUOMIRA_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian s390x, cross-built with g++-s390x-linux-gnu and tested under qemu-s390x
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET s390x-linux-gnu)
set(QUOMIRA_CROSS_PROCESSOR s390x)
set(QUOMIRA_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

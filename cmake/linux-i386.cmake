# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian i386, cross-built with g++-i686-linux-gnu and tested under qemu-i386
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET i686-linux-gnu)
set(QUOMIRA_CROSS_PROCESSOR i686)
set(QUOMIRA_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

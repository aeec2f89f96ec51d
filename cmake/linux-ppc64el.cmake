# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian ppc64el, cross-built with g++-powerpc64le-linux-gnu and tested under qemu-ppc64le
# (cmake/linux-cross.cmake).
set(QUOMIRA_CROSS_TRIPLET powerpc64le-linux-gnu)
set(QUOMIRA_CROSS_PROCESSOR ppc64le)
set(QUOMIRA_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iostream>
#include <string_view>

namespace testsupport {

// Whether the suite runs under a user-mode emulator (qemu-user) of a cross
// build. qemu-user makes a process's children by its own fork: a child that
// cannot exec reports it to posix_spawn by status 127 only, not as an error,
// and a forked child that aborts is reported by qemu on its standard error
// (under qemu-i386 such a child never ends). What the cases check there is
// the host's process start, the same on every architecture, so they leave it
// out and say so.
#ifdef QUOMIRA_TEST_UNDER_EMULATOR
inline constexpr std::string_view emulator = QUOMIRA_TEST_UNDER_EMULATOR;
#else
inline constexpr std::string_view emulator;
#endif
inline constexpr bool underEmulator = !emulator.empty();
// qemu-i386 7.2 never returns from a fork (posix_spawn's too) made while
// another thread of the process runs, as the runtime's waiting thread does.
inline constexpr bool underQemuI386 = emulator == "qemu-i386";

// True, after printing why, when the case `what` is left out here: `when` is
// underEmulator or underQemuI386.
inline bool leftOutUnder(bool when, std::string_view what)
{
    if (when)
        std::cout << "left out under " << emulator
                  << ", whose process start differs from the system's: " << what << '\n';
    return when;
}

inline bool leftOutUnderEmulator(std::string_view what)
{
    return leftOutUnder(underEmulator, what);
}

} // namespace testsupport

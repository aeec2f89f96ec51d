// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <doctest/doctest.h>

#include <cstddef>
#include <cstdint>
#include <windows.h>

// The number of handles this process holds, of every kind: each handle
// value that the system says is open. (GetProcessHandleCount answers 0 under
// Wine, and walking the system's table of all handles can crash Wine's server
// while other programs start and end.) Handle values are multiples of 4 and
// the lowest free one is given out first, so the few dozen a test holds lie
// well below the end of the scan.
inline std::size_t handleCount()
{
    std::size_t count = 0;
    std::uintptr_t highest = 0;
    for (std::uintptr_t value = 4; value <= 8192; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            highest = value;
        }
    }
    REQUIRE(count > 0);
    // Nothing in the upper half: the scan saw every handle.
    REQUIRE(highest <= 4096);
    return count;
}

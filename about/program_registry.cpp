// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/program_registry.h"

namespace about {

// Builds the registry that StartSysInfo reads from, with its source picked at compile time.
runtime::HostRegistry programRegistry()
{
#ifdef _WIN32
    return runtime::HostRegistry();
#else
    // Root, key and name must stay equal to those startTool looks up first, or that lookup misses
    // this entry.
    return runtime::HostRegistry({ {
        .root = runtime::Registry::LocalMachine,
        .key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
        .name = "PATH",
        .read =
            [] {
                return runtime::findProgramOnPath(
                    { "hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk" });
            },
    } });
#endif
}

} // namespace about

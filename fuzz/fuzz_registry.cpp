// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry reader over a value of arbitrary type, size and bytes (the
// first byte picks the type, the rest are the value): no access out of
// bounds, the key closed on every way out, and a false result exactly when
// the read failed, with the text then empty.
#include "about/sysinfo.h"
#include "runtime/lang/error.h"
#include "tests/support/memory_registry.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint32_t type = data[0] % 8;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    MemoryRegistry registry;
    registry.set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", { type, bytes });

    std::string value;
    bool found = false;
    try {
        found = about::GetKeyValue(registry, runtime::Registry::LocalMachine,
            "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value);
    } catch (const runtime::RuntimeError& error) {
        // Only a value of no bytes at all has no character to trim by.
        if (!bytes.empty() || error.number() != runtime::RuntimeError::InvalidCall)
            std::abort();
    }
    if (registry.openKeyCount() != 0 || registry.badCloses != 0)
        std::abort();
    const bool fits = !bytes.empty() && bytes.size() <= 1024;
    if (found != fits || (!found && !value.empty()))
        std::abort();
    if (found && type == runtime::Registry::TypeString) {
        const std::string expected =
            bytes.back() == '\0' ? bytes.substr(0, bytes.size() - 1) : bytes;
        if (value != expected)
            std::abort();
    }
    return 0;
}

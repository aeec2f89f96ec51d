// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_registry.h"

#include <utility>

namespace runtime {

// A browser has no registry: every key is missing, stand-ins included.
HostRegistry::HostRegistry(std::vector<StandInValue> standIns)
    : standIns_(std::move(standIns))
{
}

long HostRegistry::openKey(Key, std::string_view, std::uint32_t, std::uint32_t, Key& key)
{
    key = 0;
    return FileNotFound;
}

long HostRegistry::queryValue(Key, std::string_view, std::uint32_t&, std::span<char>, std::int32_t&)
{
    return FileNotFound;
}

long HostRegistry::closeKey(Key) { return Success; }

std::string findProgramOnPath(std::initializer_list<std::string_view>) { return {}; }

} // namespace runtime

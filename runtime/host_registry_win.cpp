// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host_registry.h"

#include <string>
#include <utility>
#include <windows.h>

namespace runtime {

// Handles of open keys are kept in a small table, since the program's key
// handles are 32 bits wide and a pointer-sized HKEY may not fit.
namespace {

HKEY openKeys[16];

HKEY toHandle(Registry::Key key)
{
    if (key == Registry::LocalMachine)
        return HKEY_LOCAL_MACHINE;
    return key >= 1 && key <= 16 ? openKeys[key - 1] : nullptr;
}

} // namespace

HostRegistry::HostRegistry(std::vector<StandInValue> standIns)
    : standIns_(std::move(standIns))
{
}

long HostRegistry::openKey(
    Key root, std::string_view subKey, std::uint32_t options, std::uint32_t access, Key& key)
{
    for (Key slot = 1; slot <= 16; ++slot) {
        if (openKeys[slot - 1])
            continue;
        HKEY handle = nullptr;
        const LONG result =
            RegOpenKeyExA(toHandle(root), std::string(subKey).c_str(), options, access, &handle);
        if (result == ERROR_SUCCESS) {
            openKeys[slot - 1] = handle;
            key = slot;
        }
        return result;
    }
    return ERROR_TOO_MANY_OPEN_FILES;
}

long HostRegistry::queryValue(Key key, std::string_view valueName, std::uint32_t& type,
    std::span<char> data, std::int32_t& size)
{
    DWORD valueType = 0;
    DWORD length = static_cast<DWORD>(data.size());
    const LONG result = RegQueryValueExA(toHandle(key), std::string(valueName).c_str(), nullptr,
        &valueType, reinterpret_cast<BYTE*>(data.data()), &length);
    type = valueType;
    size = static_cast<std::int32_t>(length);
    return result;
}

long HostRegistry::closeKey(Key key)
{
    HKEY handle = toHandle(key);
    if (key >= 1 && key <= 16)
        openKeys[key - 1] = nullptr;
    return RegCloseKey(handle);
}

} // namespace runtime

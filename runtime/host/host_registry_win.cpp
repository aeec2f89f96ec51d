// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_registry.h"

#include "runtime/host/wide_text_win.h"
#include "runtime/lang/error.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>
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

// Names go to the system exactly; one that UTF-16 cannot carry is a run-time
// error, never a look-alike.
std::wstring systemName(std::string_view name)
{
    auto wide = exactWide(name);
    if (!wide)
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::move(*wide);
}

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

} // namespace

HostRegistry::HostRegistry(std::vector<StandInValue> standIns)
    : standIns_(std::move(standIns))
{
}

long HostRegistry::openKey(
    Key root, std::string_view subKey, std::uint32_t options, std::uint32_t access, Key& key)
{
    const std::wstring name = systemName(subKey);
    for (Key slot = 1; slot <= 16; ++slot) {
        if (openKeys[slot - 1])
            continue;
        HKEY handle = nullptr;
        const LONG result = RegOpenKeyExW(toHandle(root), name.c_str(), options, access, &handle);
        if (result == ERROR_SUCCESS) {
            openKeys[slot - 1] = handle;
            key = slot;
        }
        return result;
    }
    return ERROR_TOO_MANY_OPEN_FILES;
}

// Texts are read as the system stores them, in UTF-16, and handed on in
// UTF-8: their size is then a count of UTF-8 bytes, a stored terminating zero
// counted as one. Other values pass as their bytes.
long HostRegistry::queryValue(Key key, std::string_view valueName, std::uint32_t& type,
    std::span<char> data, std::int32_t& size)
{
    const std::wstring name = systemName(valueName);
    // A text of data.size() UTF-8 bytes takes at most twice as many in UTF-16,
    // so whatever does not fit here does not fit in `data` either. One unit
    // more leaves Wine room for the zero it adds to a text stored without one
    // (it reports that as too long otherwise); the size it reports counts
    // only what is stored.
    std::vector<wchar_t> stored(data.size() + 1);
    DWORD valueType = 0;
    DWORD length = static_cast<DWORD>(stored.size() * sizeof(wchar_t));
    const LONG result = RegQueryValueExW(toHandle(key), name.c_str(), nullptr, &valueType,
        reinterpret_cast<BYTE*>(stored.data()), &length);
    type = valueType;
    if (result != ERROR_SUCCESS)
        return result;

    std::string bytes;
    if (isText(valueType)) {
        // Half a UTF-16 unit or an unpaired surrogate has no UTF-8 form.
        const auto text = length % sizeof(wchar_t) == 0
            ? exactUtf8(std::wstring_view(stored.data(), length / sizeof(wchar_t)))
            : std::nullopt;
        if (!text)
            throw RuntimeError(RuntimeError::InvalidCall);
        bytes = *text;
    } else {
        bytes.assign(reinterpret_cast<const char*>(stored.data()), length);
    }
    if (bytes.size() > data.size())
        return ERROR_MORE_DATA;
    std::memcpy(data.data(), bytes.data(), bytes.size());
    size = static_cast<std::int32_t>(bytes.size());
    return ERROR_SUCCESS;
}

long HostRegistry::closeKey(Key key)
{
    HKEY handle = toHandle(key);
    if (key >= 1 && key <= 16)
        openKeys[key - 1] = nullptr;
    return RegCloseKey(handle);
}

} // namespace runtime

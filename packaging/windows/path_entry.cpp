// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer's helper for the system PATH, which NSIS cannot edit safely
// (its strings end at 1024 characters; PATH is often longer):
//   pathentry add FOLDER     appends FOLDER as an entry of its own
//   pathentry remove FOLDER  takes that entry out again
// The value keeps its type (REG_EXPAND_SZ, so %...% in it stays unexpanded)
// and every other entry. Exit status: 0 changed (and WM_SETTINGCHANGE sent),
// 1 nothing to do (already there, or not there), 2 wrong arguments, 3 the
// registry could not be read or written.

#include "packaging/windows/path_entry.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

const wchar_t* const environmentKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

int fail(const wchar_t* what, LONG error)
{
    std::fwprintf(stderr, L"pathentry: %ls (error %ld)\n", what, static_cast<long>(error));
    return 3;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 || (std::wstring(argv[1]) != L"add" && std::wstring(argv[1]) != L"remove")
        || !pathentry::usableFolder(argv[2])) {
        std::fwprintf(
            stderr, L"Usage: pathentry add|remove FOLDER (an absolute folder without ; or \")\n");
        return 2;
    }
    const bool add = std::wstring(argv[1]) == L"add";
    const std::wstring folder = argv[2];

    HKEY key = nullptr;
    LONG status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, environmentKey, 0,
        KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_WOW64_64KEY, &key);
    if (status != ERROR_SUCCESS)
        return fail(L"cannot open the system environment", status);

    DWORD type = REG_EXPAND_SZ;
    DWORD size = 0;
    std::wstring path;
    status = RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            RegCloseKey(key);
            return fail(L"PATH is not a text", ERROR_INVALID_DATA);
        }
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegQueryValueExW(
            key, L"Path", nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
        if (status != ERROR_SUCCESS) {
            RegCloseKey(key);
            return fail(L"cannot read PATH", status);
        }
        data.resize(got / sizeof(wchar_t));
        while (!data.empty() && data.back() == L'\0')
            data.pop_back();
        path = data;
    } else if (status != ERROR_FILE_NOT_FOUND) {
        RegCloseKey(key);
        return fail(L"cannot read PATH", status);
    }

    const auto changed =
        add ? pathentry::withFolder(path, folder) : pathentry::withoutFolder(path, folder);
    if (!changed) {
        RegCloseKey(key);
        return 1;
    }
    status = RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE*>(changed->c_str()),
        static_cast<DWORD>((changed->size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return fail(L"cannot write PATH", status);

    // New Command Prompts started from Explorer then see the new PATH.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
        reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
}

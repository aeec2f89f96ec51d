// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer's helper for the system PATH, which NSIS cannot edit safely
// (its strings end at 1024 characters; PATH is often longer):
//   pathentry check FOLDER           says what add would do, and changes nothing
//   pathentry add FOLDER             appends FOLDER as an entry of its own
//   pathentry remove FOLDER          takes that entry out again
//   pathentry remove FOLDER created  the same, and deletes PATH if nothing is
//                                    left in it (add made it)
// The value keeps its type (REG_EXPAND_SZ, so %...% in it stays unexpanded)
// and every other entry. Exit status: 0 changed (and WM_SETTINGCHANGE sent),
// or for check, would change; 1 nothing to do (already there, or not there);
// 2 wrong arguments or a folder that cannot stand in PATH; 3 the registry
// could not be read or written; 4 PATH would pass 32,767 characters, and is
// left as it was; 5 added, PATH made for it (there was none).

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

// The stored PATH; nothing in `exists` when there is none.
struct StoredPath
{
    bool exists = false;
    DWORD type = REG_EXPAND_SZ;
    std::wstring text;
};

LONG readPath(HKEY key, StoredPath& path)
{
    DWORD size = 0;
    LONG status = RegQueryValueExW(key, L"Path", nullptr, &path.type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) {
        path.type = REG_EXPAND_SZ;
        return ERROR_SUCCESS;
    }
    if (status != ERROR_SUCCESS)
        return status;
    if (path.type != REG_SZ && path.type != REG_EXPAND_SZ)
        return ERROR_INVALID_DATA;
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    status = RegQueryValueExW(
        key, L"Path", nullptr, &path.type, reinterpret_cast<BYTE*>(data.data()), &got);
    if (status != ERROR_SUCCESS)
        return status;
    data.resize(got / sizeof(wchar_t));
    while (!data.empty() && data.back() == L'\0')
        data.pop_back();
    path.exists = true;
    path.text = data;
    return ERROR_SUCCESS;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    const bool created = argc == 4 && std::wstring(argv[3]) == L"created";
    if ((argc != 3 && !(command == L"remove" && created))
        || (command != L"add" && command != L"remove" && command != L"check")
        || !pathentry::usableFolder(argv[2])) {
        std::fwprintf(stderr,
            L"Usage: pathentry check|add|remove FOLDER (an absolute folder without ; \" or %%)\n"
            L"       pathentry remove FOLDER created\n");
        return 2;
    }
    const std::wstring folder = argv[2];

    HKEY key = nullptr;
    const REGSAM access =
        KEY_QUERY_VALUE | KEY_WOW64_64KEY | (command == L"check" ? 0 : KEY_SET_VALUE);
    LONG status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, environmentKey, 0, access, &key);
    if (status != ERROR_SUCCESS)
        return fail(L"cannot open the system environment", status);
    StoredPath path;
    status = readPath(key, path);
    if (status != ERROR_SUCCESS) {
        RegCloseKey(key);
        return fail(L"cannot read PATH", status);
    }

    std::wstring changed;
    bool remove = false;
    if (command == L"remove") {
        const auto without = pathentry::withoutFolder(path.text, folder);
        if (!without) {
            RegCloseKey(key);
            return 1;
        }
        changed = *without;
        remove = created && changed.empty();
    } else {
        pathentry::Edit edit = pathentry::withFolder(path.text, folder);
        if (edit.outcome == pathentry::Outcome::TooLong) {
            RegCloseKey(key);
            std::fwprintf(stderr,
                L"pathentry: PATH would pass %zu characters with %ls; it is left as it was\n",
                pathentry::maxLength, folder.c_str());
            return 4;
        }
        if (edit.outcome == pathentry::Outcome::Unchanged || command == L"check") {
            RegCloseKey(key);
            return edit.outcome == pathentry::Outcome::Unchanged ? 1 : 0;
        }
        changed = std::move(edit.path);
    }
    status = remove
        ? RegDeleteValueW(key, L"Path")
        : RegSetValueExW(key, L"Path", 0, path.type, reinterpret_cast<const BYTE*>(changed.c_str()),
            static_cast<DWORD>((changed.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return fail(L"cannot write PATH", status);

    // New Command Prompts started from Explorer then see the new PATH.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
        reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000, &result);
    return command == L"add" && !path.exists ? 5 : 0;
}

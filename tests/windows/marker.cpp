// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program for the program start tests: it writes the file "<its own
// path>.ran" holding its command line and ends. The tests start copies of it
// under names of their choosing and wait for that file.

#include <windows.h>

int main()
{
    char path[MAX_PATH + 8] {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    lstrcatA(path, ".ran");
    // Written under another name and then renamed, so that a test that sees
    // the file sees all of it.
    char partial[MAX_PATH + 16] {};
    lstrcpyA(partial, path);
    lstrcatA(partial, ".part");
    const HANDLE file = CreateFileA(
        partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const char* commandLine = GetCommandLineA();
    DWORD written = 0;
    const BOOL ok = WriteFile(file, commandLine, lstrlenA(commandLine), &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileA(partial, path) ? 0 : 1;
}

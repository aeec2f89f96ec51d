// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program for the program start tests: it writes the file "<its own
// path>.ran" and ends. The file holds three lines: its command line (UTF-8),
// "show FLAG STYLE" (whether its start-up information asks for a show state,
// and which), and "inherited 0" or "inherited 1": whether the handle whose
// value the variable QUOMIRA_MARKER_PIPE names was open in it, in which case
// it has written "x" into that pipe. The tests start copies of it under names
// of their choosing and wait for that file.

#include "runtime/host/wide_text_win.h"

#include <string>
#include <windows.h>

namespace {

// Writes into the inherited pipe, if there is one: only a process that holds
// its writing end can put anything into the test's pipe.
bool writeInheritedPipe()
{
    wchar_t value[32] {};
    if (!GetEnvironmentVariableW(L"QUOMIRA_MARKER_PIPE", value, 32))
        return false;
    const auto pipe = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::stoull(value)));
    DWORD flags = 0;
    DWORD written = 0;
    return GetHandleInformation(pipe, &flags) && GetFileType(pipe) == FILE_TYPE_PIPE
        && WriteFile(pipe, "x", 1, &written, nullptr) && written == 1;
}

} // namespace

int main()
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    path.resize(length);

    STARTUPINFOW startup {};
    GetStartupInfoW(&startup);
    const std::string report = runtime::toUtf8(GetCommandLineW()) + "\nshow "
        + std::to_string((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) + ' '
        + std::to_string(startup.wShowWindow) + "\ninherited "
        + std::to_string(writeInheritedPipe()) + '\n';

    // Written under another name and then renamed, so that a test that sees
    // the file sees all of it.
    const std::wstring partial = path + L".part";
    const HANDLE file = CreateFileW(
        partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileW(partial.c_str(), (path + L".ran").c_str()) ? 0 : 1;
}

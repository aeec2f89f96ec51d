// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_shell.h"

#include "runtime/host/wide_text_win.h"
#include "runtime/lang/error.h"

#include <string>
#include <windows.h>

namespace runtime {

namespace {

// A path goes to the system exactly; one that UTF-16 cannot carry is a
// run-time error, never a look-alike.
std::wstring systemPath(std::string_view path)
{
    auto wide = exactWide(path);
    if (!wide)
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::move(*wide);
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Whether the path names one file by itself, without the working folder or
// the current drive: "X:\..." or "\\server\share\...". The system reads
// a path only up to its first zero, so a path holding one would be tested
// as one file and used as another; it names none.
bool isWholeAbsolutePath(std::wstring_view path)
{
    if (path.find(L'\0') != std::wstring_view::npos)
        return false;
    const bool drive = path.size() >= 3
        && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'))
        && path[1] == L':' && isSeparator(path[2]);
    const bool share =
        path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2]);
    return drive || share;
}

// Whether the file's name ends in .exe or .com, in any case. Anything else
// (a .bat or .cmd above all, which CreateProcess hands to the command
// interpreter to read) is not started.
bool isProgramFile(std::wstring_view path)
{
    const auto name = path.substr(path.find_last_of(L"\\/") + 1);
    if (name.size() < 5)
        return false;
    const std::wstring_view extension = name.substr(name.size() - 4);
    const auto is = [&](std::wstring_view wanted) {
        for (std::size_t i = 0; i < 4; ++i) {
            const wchar_t c = extension[i];
            if ((c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c) != wanted[i])
                return false;
        }
        return true;
    };
    return is(L".exe") || is(L".com");
}

} // namespace

void HostShell::startProgram(std::string_view path, int windowStyle)
{
    // The one text that is checked here is the one that is started.
    const std::wstring program = systemPath(path);
    if (!isWholeAbsolutePath(program) || !isProgramFile(program))
        throw RuntimeError(RuntimeError::InvalidCall);
    // The program is the application name alone: nothing is searched for and
    // nothing split off. The command line that it is handed is that same
    // name in quotes, so that it reads its own name as one argument.
    std::wstring commandLine = L'"' + program + L'"';
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle == NormalFocus ? SW_SHOWNORMAL : SW_SHOW);
    PROCESS_INFORMATION process {};
    // No handle of this program is inherited by the tool.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        throw RuntimeError(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                ? RuntimeError::FileNotFound
                : RuntimeError::InvalidCall);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

std::string HostShell::dir(std::string_view path)
{
    const std::wstring file = systemPath(path);
    if (!isWholeAbsolutePath(file))
        return {};
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // Attributes 0: ordinary files alone, no folder, hidden or system file.
    if (attributes == INVALID_FILE_ATTRIBUTES
        || (attributes
            & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        return {};
    const auto slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace runtime

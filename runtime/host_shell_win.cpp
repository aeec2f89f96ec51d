// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host_shell.h"

#include "runtime/error.h"

#include <string>
#include <windows.h>

namespace runtime {

void HostShell::startProgram(std::string_view path, int windowStyle)
{
    std::string program(path);
    if (program.empty())
        throw RuntimeError(RuntimeError::InvalidCall);
    // The program is the application name alone: nothing is searched for and
    // nothing split off. The command line that it is handed is that same
    // name in quotes, so that it reads its own name as one argument.
    std::string commandLine = '"' + program + '"';
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle == NormalFocus ? SW_SHOWNORMAL : SW_SHOW);
    PROCESS_INFORMATION process {};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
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
    const std::string file(path);
    const DWORD attributes = GetFileAttributesA(file.c_str());
    if (file.empty() || attributes == INVALID_FILE_ATTRIBUTES
        || (attributes
            & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        return {};
    const auto slash = file.find_last_of("\\/");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

} // namespace runtime

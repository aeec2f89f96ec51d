// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"
#include "app/running_mark_held_win.h"
#include "runtime/host/startup_options.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/win32/startup.h"

#include <shellapi.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The window program has no console: the answer to --help, --version or a
// wrong option, which the Qt window prints, is shown in a box. Gives the exit
// status, or -1 to start the program.
int commandLine(const runtime::ProjectDescription& project)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(runtime::toUtf8(wide[i]));
    LocalFree(wide);
    const runtime::StartupAnswer answer =
        runtime::readStartupOptions(arguments, project.executableName, project.app);
    if (answer.start)
        return -1;
    std::string text = answer.text;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    MessageBoxW(nullptr, runtime::toWide(text).c_str(),
        runtime::toWide(project.executableName).c_str(),
        MB_OK | (answer.error ? MB_ICONERROR : MB_ICONINFORMATION));
    return answer.status;
}

} // namespace

int main()
{
    const runtime::ProjectDescription project = quomira100Project();
    if (const int status = commandLine(project); status >= 0)
        return status;
    return runtime::win32::startProgram(project);
}

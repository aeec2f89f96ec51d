// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"
#include "app/running_mark_held_win.h"
#include "app/version_info.h"
#include "runtime/win32/startup.h"

#include <shellapi.h>
#include <string>
#include <windows.h>

namespace {

constexpr wchar_t title[] = L"" QUOMIRA_INTERNAL_NAME;
constexpr wchar_t version[] = L"" QUOMIRA_INTERNAL_NAME " " QUOMIRA_PRODUCT_VERSION;
constexpr wchar_t usage[] = L"Usage: " QUOMIRA_INTERNAL_NAME " [options]\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     Displays help on commandline options.\n"
                            "  -v, --version  Displays version information.";

// The window program has no console: what it would print on one, it shows in
// a box. Gives the exit status, or -1 to start the program.
int commandLine()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int status = -1;
    for (int i = 1; arguments && i < count && status < 0; ++i) {
        const std::wstring argument = arguments[i];
        // After "--" come arguments only, and the program takes none.
        if (argument == L"--")
            break;
        if (argument == L"-h" || argument == L"--help") {
            MessageBoxW(nullptr, usage, title, MB_OK | MB_ICONINFORMATION);
            status = 0;
        } else if (argument == L"-v" || argument == L"--version") {
            MessageBoxW(nullptr, version, title, MB_OK | MB_ICONINFORMATION);
            status = 0;
        } else if (argument.size() > 1 && argument.starts_with(L"-")) {
            const std::wstring unknown =
                L"Unknown option '" + argument.substr(argument.starts_with(L"--") ? 2 : 1) + L"'.";
            MessageBoxW(nullptr, unknown.c_str(), title, MB_OK | MB_ICONERROR);
            status = 1;
        }
    }
    LocalFree(arguments);
    return status;
}

} // namespace

int main()
{
    if (const int status = commandLine(); status >= 0)
        return status;
    return runtime::win32::startProgram(quomira100Project());
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quomira100.exe asked for its help or version, or given an unknown option:
// it has no console, so it answers in a box and starts no window.
#include "app/version_info.h"
#include "tests/support/process.h"
#include "tests/win32/fixture.h"

#include <chrono>

// Runs the built program once for each row of a table and deals with it only from outside, through
// its windows, its messages and its exit status. While the test waits, findBox fills a Found with
// the process's dialog and notes any form window it meets. The prompt is then read through textOf,
// and a posted IDOK closes the box so that the process can end. Its exit status is read only after
// the wait on its handle.
TEST_SUITE_BEGIN("command line");

namespace {

// The Windows path of the program, which the build gives as a Unix one.
std::wstring programPath()
{
    std::wstring path = runtime::toWide(QUOMIRA100_EXE);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    // Z: is the drive on which Wine shows the Unix root, so the path must be absolute: /b/q.exe
    // becomes Z:\b\q.exe.
    return L"Z:" + path;
}

struct Found
{
    DWORD process = 0;
    HWND box = nullptr;
    // Never cleared between polls, so a form seen in an earlier one still counts.
    bool formShown = false;
};

BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    auto& in = *reinterpret_cast<Found*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == in.process && IsWindowVisible(window)) {
        if (gui::className(window) == "#32770")
            in.box = window;
        else if (runtime::win32::isFormWindow(window))
            in.formShown = true;
    }
    // Goes on after the box is found, so that a form window further down is noticed too.
    return TRUE;
}

std::string textOf(HWND window)
{
    wchar_t text[512] = {};
    // WM_GETTEXT is sent because GetWindowTextW does not fetch a control's text from another
    // process. Text past 511 characters is cut.
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return runtime::toUtf8(text);
}

} // namespace

TEST_CASE("help, version and an unknown option are answered in a box")
{
    struct Row
    {
        std::string name;
        std::wstring argument;
        std::vector<std::string> said; // each a part of the prompt
        DWORD status;
    };
    const Row rows[] = {
        { "--version", L"--version", { "Quomira100 " QUOMIRA_DISPLAY_VERSION }, 0 },
        { "-v", L"-v", { "Quomira100 " QUOMIRA_DISPLAY_VERSION }, 0 },
        { "--help", L"--help", { "Usage: Quomira100 [options]", "-h, --help", "-v, --version" },
            0 },
        { "-h", L"-h", { "Usage: Quomira100 [options]" }, 0 },
        { "an unknown option", L"--frobnicate",
            { "Quomira100: Unknown option 'frobnicate'.", "Try 'Quomira100 --help'" }, 2 },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        std::wstring command = L"\"" + programPath() + L"\" " + row.argument;
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started {};
        REQUIRE(testsupport::startProcess(nullptr, command, false, 0, startup, started));
        Found found { started.dwProcessId };
        const bool shown = gui::pumpUntil([&] {
            // Cleared for each pass, so that the handle comes from the latest enumeration.
            found.box = nullptr;
            EnumWindows(&findBox, reinterpret_cast<LPARAM>(&found));
            return found.box != nullptr;
        });
        CHECK(shown);
        if (shown) {
            CHECK(textOf(found.box) == "Quomira100");
            std::string prompt;
            for (HWND child = GetWindow(found.box, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT))
                if (gui::className(child) == "Static" && !textOf(child).empty())
                    prompt = textOf(child);
            CAPTURE(prompt);
            for (const std::string& part : row.said)
                CHECK(prompt.find(part) != std::string::npos);
            CHECK_FALSE(found.formShown);
            PostMessageW(found.box, WM_COMMAND, IDOK, 0);
        }
        const bool ended = WaitForSingleObject(started.hProcess, 10000) == WAIT_OBJECT_0;
        CHECK(ended);
        // No row expects 99; a program that hangs is not left running beside the next row's.
        if (!ended)
            TerminateProcess(started.hProcess, 99);
        DWORD status = 0;
        GetExitCodeProcess(started.hProcess, &status);
        CHECK(status == row.status);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
}

TEST_SUITE_END();

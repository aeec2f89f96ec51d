// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/win32/project.h"

#include "about/host_registry.h"
#include "app/version_info.h"
#include "app/win32/form1.h"
#include "runtime/host_shell.h"
#include "runtime/win32/message_box.h"

// Describes the program to the Win32 runtime: its names, version and icon, and a function that
// makes the main window. The window and the services it uses are created when startupForm is
// called, not with the description.
runtime::win32::ProjectDescription quomira100Project()
{
    // Static storage lets the lambda read app without a capture, even after this function has
    // returned.
    static constexpr runtime::AppObject app { "Quomira100", QUOMIRA_VERSION_MAJOR,
        QUOMIRA_VERSION_MINOR, QUOMIRA_VERSION_REVISION };
    return {
        .app = app,
        .executableName = "Quomira100",
        .icon = L"IDI_ICON1",
        .startupForm =
            [] {
                // The services live as long as the program.
                static runtime::win32::SystemMessageBoxes boxes(app.title);
                static runtime::HostRegistry registry = about::hostRegistry();
                static runtime::HostShell shell;
                return std::make_unique<win32::Form1>(
                    runtime::Services { app, boxes, registry, shell });
            },
    };
}

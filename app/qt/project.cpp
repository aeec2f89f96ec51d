// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/project.h"

#include "about/host_registry.h"
#include "app/qt/form1.h"
#include "app/version_info.h"
#include "runtime/host_shell.h"
#include "runtime/qt/forms.h"
#include "runtime/qt/message_box.h"

// Describes the program to the Qt runtime: its names, its version and a function that makes the
// main window. Building the description creates no window and no services; both wait until
// startupForm is called.
runtime::ProjectDescription quomira100Project()
{
    // Static, so that the lambda can use it without a capture and it is still there after this
    // function returns.
    static constexpr runtime::AppObject app { "Quomira100", QUOMIRA_VERSION_MAJOR,
        QUOMIRA_VERSION_MINOR, QUOMIRA_VERSION_REVISION };
    return {
        .app = app,
        .executableName = "Quomira100",
        .desktopFileName = "io.github.quomira100.Quomira100",
        .startupForm =
            [] {
                // The services live as long as the program.
                static runtime::QtMessageBoxes boxes(runtime::toQString(app.title));
                // Filled on the first call of startupForm; a later call would reuse the same
                // registry.
                static runtime::HostRegistry registry = about::hostRegistry();
                static runtime::HostShell shell;
                return std::make_unique<qt::Form1>(
                    runtime::Services { app, boxes, registry, shell });
            },
    };
}

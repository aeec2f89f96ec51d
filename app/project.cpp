// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"

#include "about/program_registry.h"
#include "app/form1.h"
#include "app/version_info.h"
#include "runtime/host/host_shell.h"

// Gathers what the runtime needs to start the program: its names and version numbers, the registry
// and shell, and a factory for the main form.
runtime::ProjectDescription quomira100Project()
{
    // The registry and the shell live as long as the program.
    static runtime::HostRegistry registry = about::programRegistry();
    // Both statics are built once, on the first call; a later call reuses them.
    static runtime::HostShell shell;
    return {
        .app = { "Quomira100", QUOMIRA_VERSION_MAJOR, QUOMIRA_VERSION_MINOR,
            QUOMIRA_VERSION_REVISION },
        .executableName = "Quomira100",
        .desktopFileName = "io.github.quomira100.Quomira100",
        .icon = "quomira100",
        .registry = registry,
        .shell = shell,
        .startupForm =
            [](const runtime::Services& services) -> std::unique_ptr<runtime::StartupForm> {
            // No form exists until this factory is called with the services; the caller then owns
            // the new Form1.
            return std::make_unique<app::Form1>(services);
        },
    };
}

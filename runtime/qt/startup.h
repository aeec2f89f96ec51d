// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/app_object.h"
#include "runtime/program_end.h"

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace runtime {

// What the program hands the runtime to be started.
struct ProjectDescription
{
    AppObject app;
    std::string_view executableName;
    // The name of the desktop entry, which desktops match the window with.
    std::string_view desktopFileName;
    // Makes the start-up form, which the runtime then shows.
    std::function<std::unique_ptr<QWidget>()> startupForm;
};

// Start-up: reads the command line (--help, --version and Qt's own options),
// then makes the application, shows the start-up form and runs events until
// the program ends. Without a display, or when the display cannot be reached,
// it says so in one line and returns 1.
// Returns the process's exit status.
int startProgram(int argc, char** argv, const ProjectDescription& project);

} // namespace runtime

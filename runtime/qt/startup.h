// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/project.h"
#include "runtime/host/startup.h"
#include "runtime/lang/program_end.h"

namespace runtime::qt {

// Start-up: reads the command line (--help, --version and Qt's own options),
// then makes the application, the boxes and the forms, starts the forms
// (runtime::startForms) and runs events until the program ends. Without a display,
// or when the display cannot be reached, it says so in one line and returns
// 1. Returns the process's exit status.
int startProgram(int argc, char** argv, const ProjectDescription& project);

} // namespace runtime::qt

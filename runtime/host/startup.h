// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/message_box.h"
#include "runtime/host/project.h"

#include <memory>

namespace runtime {

// The start of every program once its toolkit can make windows, the same on
// each: hands the program its services (the toolkit's message boxes and
// forms, the project's registry and shell), makes the start-up form and shows
// it. The toolkit then runs events; the form lives as long as what is
// returned.
std::unique_ptr<StartupForm> startForms(
    const ProjectDescription& project, MessageBoxes& boxes, Forms& forms);

// Shows the start-up form, whose close from its frame ends the program.
void showStartupForm(StartupForm& startup);

} // namespace runtime

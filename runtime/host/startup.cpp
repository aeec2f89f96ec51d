// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/startup.h"

#include "runtime/forms/form_base.h"
#include "runtime/host/services.h"

namespace runtime {

std::unique_ptr<StartupForm> startForms(
    const ProjectDescription& project, MessageBoxes& boxes, Forms& forms)
{
    std::unique_ptr<StartupForm> startup =
        project.startupForm({ project.app, boxes, project.registry, project.shell, forms });
    showStartupForm(*startup);
    return startup;
}

void showStartupForm(StartupForm& startup)
{
    // Every toolkit's form is a FormBase: the rules are the core's.
    dynamic_cast<FormBase&>(startup.form()).endProgramOnClose();
    startup.form().show();
}

} // namespace runtime

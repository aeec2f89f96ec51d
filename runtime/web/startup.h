// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/project.h"
#include "runtime/host/startup.h"

namespace runtime::web {

// Start-up: makes the page's boxes and forms and starts the forms
// (runtime::startForms): the start-up form takes over its markup and the
// focus. Returns; the page then runs events as they come.
void startProgram(const ProjectDescription& project);

} // namespace runtime::web

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/project.h"

namespace runtime::web {

// Start-up: makes the page's services and the start-up form, which takes
// over its markup and the focus, and returns; the page then runs events as
// they come. Closing the start-up form ends the program.
void startProgram(const ProjectDescription& project);

} // namespace runtime::web

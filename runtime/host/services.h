// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/message_box.h"
#include "runtime/host/registry.h"
#include "runtime/host/shell.h"
#include "runtime/lang/app_object.h"

namespace runtime {

// The parts of the runtime that reach outside the program, handed to each
// form so that tests can put recording ones in their place, and the toolkit
// that makes its forms.
struct Services
{
    AppObject app;
    MessageBoxes& boxes;
    Registry& registry;
    Shell& shell;
    Forms& forms;
};

} // namespace runtime

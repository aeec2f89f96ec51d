// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_rules.h"
#include "runtime/host/project.h"
#include "runtime/host/startup.h"
#include "runtime/lang/program_end.h"

#include <windows.h>

namespace runtime::win32 {

// Starts COM for the system's image decoder on this thread. Start-up does it;
// tests that make forms of their own call it first.
void startThread();

// Start-up: reads the command line (--help, --version), then makes the boxes
// and the forms, starts the forms (runtime::startForms) and runs events until
// the program ends. Returns the exit status.
int startProgram(const ProjectDescription& project);

// Hands one message to its window. A key in a form goes to the form first
// (Tab, Enter, Escape, access keys, F10: the rules of every form); what the
// form leaves goes to the dialog keys of the system and then to the control.
void dispatchMessage(MSG& message);

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/app_object.h"
#include "runtime/program_end.h"

#include <functional>
#include <memory>
#include <string_view>
#include <windows.h>

namespace runtime::win32 {

class FormWindow;

// A form as the runtime starts it: something that owns its window.
class StartupForm
{
public:
    virtual ~StartupForm() = default;
    virtual FormWindow& window() = 0;
};

// What the program hands the runtime to be started.
struct ProjectDescription
{
    AppObject app;
    std::string_view executableName;
    // The icon resource of every form's frame and taskbar button.
    const wchar_t* icon = nullptr;
    // Makes the start-up form, which the runtime then shows.
    std::function<std::unique_ptr<StartupForm>()> startupForm;
};

// Starts COM for the system's image decoder on this thread. Start-up does it;
// tests that make forms of their own call it first.
void startThread();

// Start-up: shows the start-up form and runs events until the program ends.
// Closing the start-up form ends the program too. Returns the exit status.
int startProgram(const ProjectDescription& project);

// Hands one message to its window, with the keyboard interface of dialogs in
// every form: Tab and Shift+Tab, Enter and Escape, access keys.
void dispatchMessage(MSG& message);

} // namespace runtime::win32

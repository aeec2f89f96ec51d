// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/app_object.h"
#include "runtime/program_end.h"

#include <functional>
#include <memory>
#include <string_view>

namespace runtime::web {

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
    std::function<std::unique_ptr<StartupForm>()> startupForm;
};

// Start-up: makes and shows the start-up form, the focus in its first
// control, and returns; the page then runs events as they come.
void startProgram(const ProjectDescription& project);

} // namespace runtime::web

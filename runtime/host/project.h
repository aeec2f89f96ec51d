// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/host/services.h"
#include "runtime/lang/app_object.h"

#include <functional>
#include <memory>
#include <string_view>

namespace runtime {

// What a program hands the runtime to be started, on every toolkit.
struct ProjectDescription
{
    AppObject app;
    std::string_view executableName;
    // The desktop entry that desktops match the program's windows with.
    std::string_view desktopFileName = {};
    // The icon every form's frame shows, by its base name: each toolkit finds
    // it where it keeps its pictures (a resource, a file beside the page).
    std::string_view icon = {};
    // The registry the program reads and the shell it starts programs with;
    // they live as long as the program.
    Registry& registry;
    Shell& shell;
    // Makes the start-up form with the services of the toolkit the runtime
    // started on; the runtime then shows it.
    std::function<std::unique_ptr<StartupForm>(const Services& services)> startupForm;
};

} // namespace runtime

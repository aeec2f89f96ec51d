// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/lang/app_object.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The window program's command line, the same on every toolkit: its own
// options (--help, --version), the options a toolkit takes for itself, and
// what the program answers to them.
namespace runtime {

// An option the toolkit reads from the command line itself: the program lets
// it through and lists it in its help.
struct ToolkitOption
{
    std::string_view name; // without dashes
    std::string_view valueName; // "": the option takes no value
    std::string_view description;
    // The toolkit reads the value only after "=" (-qmljsdebugger=port:N),
    // and the option is passed on so.
    bool valueJoined = false;
};

// The exit statuses of the window program's start.
inline constexpr int wrongOptionsStatus = 2;
// The help or the version could not be written; as `quomira` ends then.
inline constexpr int writeErrorStatus = 4;

struct StartupAnswer
{
    // The program goes on and starts; otherwise it prints `text` (on
    // standard error where `error` is set) and ends with `status`.
    bool start = true;
    std::string text = {};
    bool error = false;
    int status = 0;
    // The toolkit options given, by name with their values ("" for an
    // option that takes none), each as often as given.
    std::vector<std::pair<std::string, std::string>> toolkitOptions = {};
    // The arguments as the toolkit reads them: as given, but an option
    // written with its value after "=" (--platform=offscreen) as two words
    // (--platform offscreen), the only form the toolkit knows.
    std::vector<std::string> toolkitArguments = {};
};

// Reads the arguments after the program's name. Options begin with one dash
// or two (-platform offscreen, --platform=offscreen); -h, --help and
// --help-all print the usage with every option, -v and --version the name and
// version ("Quomira100 X.YY"); an unknown option, a missing value or a value
// given to an option that takes none is reported with status 2. Arguments
// that are no options are left to the toolkit, as is everything after "--".
StartupAnswer readStartupOptions(std::span<const std::string> arguments, std::string_view program,
    const AppObject& app, std::span<const ToolkitOption> toolkitOptions = {});

// Prints an answer that ends the program and gives its exit status: the
// answer's own, or 4 with one line "PROGRAM: REASON" on `err` when `out`
// cannot take the help or the version (a full disk, a closed stream). Wrong
// options end with their status 2 whatever becomes of their message.
int printStartupAnswer(
    const StartupAnswer& answer, std::string_view program, std::FILE* out, std::FILE* err);

} // namespace runtime

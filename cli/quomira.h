// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace cli {

// The command line: runs the Calculate handler on a form without a window.
// Returns the exit status: 0 a line was printed (or the help asked for with
// --help, -? or /?), 1 none was, 2 a usage error, 3 a press ended in a
// run-time error.
int runQuomira(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

// The exit status of wrong arguments.
inline constexpr int usageErrorStatus = 2;

// The exit status when the output could not be written; whatever the press
// gave, the output is lost.
inline constexpr int writeErrorStatus = 4;

} // namespace cli

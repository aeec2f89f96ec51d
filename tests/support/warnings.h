// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/sysinfo.h"
#include "calc/warnings.h"

#include <string>
#include <string_view>

// The message boxes the program shows the user, as every suite expects them:
// the calculation's, the command line's and each window's.
namespace testsupport {

// An input warning of the Calculate button: a box of its own title.
struct Warning
{
    std::string_view title;
    std::string_view prompt;

    // "TITLE: PROMPT", the form in which the command line writes a warning
    // and the calculation's tests list the boxes shown.
    std::string titled() const { return std::string(title) + ": " + std::string(prompt); }
};

inline constexpr Warning amountWarning { calc::amountWarning.title, calc::amountWarning.prompt };
inline constexpr Warning yearWarning { calc::yearWarning.title, calc::yearWarning.prompt };
inline constexpr Warning rateWarning { calc::rateWarning.title, calc::rateWarning.prompt };

inline constexpr std::string_view sysInfoUnavailable = about::sysInfoUnavailable;

} // namespace testsupport

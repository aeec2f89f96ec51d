// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace calc {

// An input warning of the Calculate button: its prompt, in a box of its own
// title.
struct Warning
{
    std::string_view title;
    std::string_view prompt;

    // "TITLE: PROMPT", the form in which the command line writes a warning.
    std::string titled() const { return std::string(title) + ": " + std::string(prompt); }
};

inline constexpr Warning amountWarning { "Error: Enter amount", "Enter Correct amount" };
inline constexpr Warning yearWarning { "Error: Enter year", "Enter year (1-100)" };
inline constexpr Warning rateWarning { "Error: Enter rate", "Enter rate (.001-2.000)" };

} // namespace calc

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the press benchmarks measure: one press of Calculate on a form without
// a window, and its floor, the least work any implementation of the same press
// must do. Shared by the timed benchmark and the instruction count.
#pragma once

#include "calc/command1_click.h"
#include "calc/growth.h"
#include "runtime/lang/number_text.h"

#include <string>

namespace bench {

class SilentMessageBoxes final : public runtime::MessageBoxes
{
    int show(std::string_view, int, std::optional<std::string_view>, runtime::FormBase*) override
    {
        return Ok;
    }
};

inline constexpr const char* rate = "0.05";
inline constexpr const char* amount = "1000";

// The year texts measured: the first and last direct years, the first and
// last chained years, and one that matches no year.
inline constexpr const char* pressYears[] = { "1", "6", "7", "100", "0" };

// The form of one press: the three fields, the output box and message boxes
// that answer at once.
struct PressForm
{
    explicit PressForm(const char* years, std::string amountText = amount)
        : Y(years)
        , R(rate)
        , A(std::move(amountText))
    {
    }
    void press() { calc::Command1_Click({ Y, R, A, Picture1, boxes }); }

    runtime::PlainTextBox Y, R, A;
    runtime::PlainPictureBox Picture1;
    SilentMessageBoxes boxes;
};

// The floor: the same conversions of the same texts, the same 100 text
// comparisons and the same products and sums, straight from the texts, with
// no calls through interfaces, no variants, no allocation and no printing.
inline double floorDirect(const std::string& R, const std::string& A, int year)
{
    using runtime::toNumber;
    if (year == 1) {
        const double first = toNumber(A);
        const double product = toNumber(R) * first;
        return toNumber(A) + product;
    }
    const double previous = floorDirect(R, A, year - 1);
    const double product = previous * toNumber(R);
    return floorDirect(R, A, year - 1) + product;
}

// Returns the value the press would print (0 if none) and the number of
// warnings it would show, so that none of the work can be left out.
struct FloorResult
{
    double printed;
    int warnings;
};

inline FloorResult floorPress(const std::string& Y, const std::string& R, const std::string& A)
{
    using runtime::isNumeric;
    using runtime::toNumber;
    // The checks: four numeric tests and four conversions.
    int warnings = !isNumeric(A);
    warnings += !isNumeric(A) + !isNumeric(Y) + !isNumeric(R);
    warnings +=
        (toNumber(Y) > 100.0) + (toNumber(Y) < 1.0) + (toNumber(R) > 2.0) + (toNumber(R) < 0.001);

    double printed = 0;
    for (int year = 1; year <= 6; ++year) {
        if (Y == calc::yearLiteral(year))
            printed = floorDirect(R, A, year);
    }
    double value = floorDirect(R, A, 6);
    for (int year = 7; year <= 100; ++year) {
        if (Y == calc::yearLiteral(year))
            printed = value * toNumber(R) + value;
        if (year <= 99)
            value = value * toNumber(R) + value;
    }
    return { printed, warnings };
}

} // namespace bench

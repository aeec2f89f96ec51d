// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures every build must give bit for bit: the press table's presses,
// a few --table runs and 3,000 presses of seeded random texts, each run
// through the command line in this process and written as one line
// "YEARS|RATE|AMOUNT => STATUS|OUT|ERR" (line ends as \n), each input warning
// in ERR by its id ({amount}, {year}, {rate}), so that a warning's text is
// kept in calc/warnings.h alone and checked against it once (press_figures_test).
// The random texts
// are made from integers alone, so that they are the same on every machine
// whatever its floating point. tests/data/press_figures.txt holds the lines
// of the native build; tests/support/press_figures.cpp writes them anew.

#include "calc/warnings.h"
#include "cli/quomira.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// splitmix64: a small generator whose sequence is fixed by its seed.
class SeededNumbers
{
public:
    explicit SeededNumbers(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // 0 .. bound - 1
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

private:
    std::uint64_t state_;
};

inline std::string escapedLines(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The input warnings by the ids the figures give them.
inline constexpr std::array<std::pair<std::string_view, const calc::Warning*>, 3> warningIds = { {
    { "amount", &calc::amountWarning },
    { "year", &calc::yearWarning },
    { "rate", &calc::rateWarning },
} };

// The command line's standard error with each line that is an input warning,
// "TITLE: PROMPT", written as its id in braces.
inline std::string warningsById(const std::string& err)
{
    std::string out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        for (const auto& [id, warning] : warningIds)
            if (line == std::string(warning->title) + ": " + std::string(warning->prompt))
                line = "{" + std::string(id) + "}";
        out += line + (lines.eof() ? "" : "\n");
    }
    return out;
}

inline std::string pressLine(const std::vector<std::string>& arguments)
{
    std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out, err;
    const int status = cli::runQuomira(views, out, err);
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i ? "|" : "") + arguments[i];
    return line + " => " + std::to_string(status) + "|" + escapedLines(out.str()) + "|"
        + escapedLines(warningsById(err.str()));
}

// A number's text in one of the forms people type, from integers alone: its
// digits below `bound`, a power of ten from `lowest` to `highest`.
inline std::string randomNumber(
    SeededNumbers& numbers, std::uint64_t bound, int lowest, int highest)
{
    const std::uint64_t digits = numbers.below(bound);
    const int exponent = lowest + static_cast<int>(numbers.below(highest - lowest + 1));
    const std::string mantissa = std::to_string(digits);
    switch (numbers.below(6)) {
    case 0:
        return mantissa + "e" + std::to_string(exponent);
    case 1: {
        const std::string padded =
            std::string(4 - std::min<std::size_t>(mantissa.size(), 4), '0') + mantissa;
        return padded.substr(0, padded.size() - 3) + "." + padded.substr(padded.size() - 3);
    }
    case 2:
        return std::to_string(numbers.below(3000));
    case 3:
        return mantissa.substr(0, 1) + "." + mantissa.substr(1) + "e" + (exponent < 0 ? "-" : "+")
            + (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
    case 4: {
        std::string grouped;
        const std::string whole = std::to_string(digits / 100);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        const std::string cents = std::to_string(digits % 100);
        return grouped + "." + (cents.size() < 2 ? "0" : "") + cents;
    }
    default:
        return "-" + mantissa + "e" + std::to_string(exponent);
    }
}

inline std::vector<std::string> pressFigures()
{
    std::vector<std::string> lines;
    // The press table: lines, no lines, warnings and overflows.
    const std::vector<std::vector<std::string>> table = {
        { "1", "0.1", "100" },
        { "6", "0.1", "100" },
        { "7", "0.1", "100" },
        { "100", "0.05", "1000" },
        { "05", "0.1", "100" },
        { "", "", "" },
        { "1", "0.1", "lots" },
        { "x", "0.1", "100" },
        { "101", "3", "100" },
        { "7", "2", "1e300" },
        { "20", "2", "1e300" },
        { "--table", "0.1", "100" },
        { "--table", "0.05", "1000" },
        { "--table", "0.001", "4.9e-324" },
        { "--table", "2", "1e250" },
    };
    for (const auto& arguments : table)
        lines.push_back(pressLine(arguments));

    const std::array<std::string_view, 18> years = { "1", "6", "7", "99", "100", "0", "101", "05",
        " 7", "7 ", "7.0", "+5", "1e1", "50.5", "-3", "", "x", "1,000" };
    const std::array<std::string_view, 15> rates = { "0", "-1", "2", "2.0001", "0.001", ".001",
        "0.0009", "abc", "", "1e-3", "0.05", "0.1", "1,000", "$0.5", " 0.5 " };
    const std::array<std::string_view, 15> amounts = { "1e308", "1e300", "1e261", "1.05e261",
        "lots", "", "-5", "$1,000.50", "4.9e-324", "0", "-0", "1e-310", "100", "1,234,567.5",
        "12,34" };
    SeededNumbers numbers(20261222);
    // Rates mostly in their range, amounts of any size.
    const auto pick = [&](const auto& special, std::uint64_t bound, int lowest, int highest) {
        return numbers.below(100) < 35 ? std::string(special[numbers.below(special.size())])
                                       : randomNumber(numbers, bound, lowest, highest);
    };
    for (int press = 0; press < 3000; ++press) {
        std::string year = numbers.below(2) ? std::string(years[numbers.below(years.size())])
                                            : std::to_string(1 + numbers.below(100));
        std::string rate = pick(rates, 2200, -4, 0);
        std::string amount = pick(amounts, 1000000000, -8, 8);
        lines.push_back(pressLine({ year, rate, amount }));
    }
    return lines;
}

} // namespace testsupport

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one press of Calculate on a form without a window, beside the
// least work any implementation of the same press must do.
#include "calc/command1_click.h"
#include "calc/growth.h"
#include "runtime/number_text.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

class SilentMessageBoxes final : public runtime::MessageBoxes
{
public:
    int msgBox(std::string_view, int, std::optional<std::string_view>) override { return Ok; }
};

constexpr const char* rate = "0.05";
constexpr const char* amount = "1000";

void press(benchmark::State& state, const char* years, std::string amountText = amount)
{
    runtime::PlainTextBox Y(years), R(rate), A(amountText);
    runtime::PlainPictureBox Picture1;
    SilentMessageBoxes boxes;
    for (auto _ : state) {
        calc::Command1_Click({ Y, R, A, Picture1, boxes });
        benchmark::DoNotOptimize(Picture1.lines().data());
    }
}

// The floor: the same conversions of the same texts, the same 100 text
// comparisons and the same products and sums, straight from the texts, with
// no calls through interfaces, no variants and no allocation.
double floorDirect(const std::string& R, const std::string& A, int year)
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

double floorPress(const std::string& Y, const std::string& R, const std::string& A)
{
    using runtime::isNumeric;
    using runtime::toNumber;
    // The checks: four numeric tests and four conversions.
    int warnings = !isNumeric(A);
    warnings += !isNumeric(A) + !isNumeric(Y) + !isNumeric(R);
    warnings +=
        (toNumber(Y) > 100.0) + (toNumber(Y) < 1.0) + (toNumber(R) > 2.0) + (toNumber(R) < 0.001);
    benchmark::DoNotOptimize(warnings);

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
    return printed;
}

void floor(benchmark::State& state, const char* years)
{
    const std::string Y(years), R(rate), A(amount);
    for (auto _ : state)
        benchmark::DoNotOptimize(floorPress(Y, R, A));
}

// A one-megabyte amount: digits behind leading zeros, and the same text with
// a letter at its end, which the checks replace with "0".
void longAmount(benchmark::State& state, bool number)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string text(length - 1, '0');
    text += number ? '7' : 'x';
    runtime::PlainTextBox Y("3"), R(rate), A(text);
    runtime::PlainPictureBox Picture1;
    SilentMessageBoxes boxes;
    for (auto _ : state) {
        A.setText(text);
        calc::Command1_Click({ Y, R, A, Picture1, boxes });
        benchmark::DoNotOptimize(Picture1.lines().data());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(press, year_1, "1");
BENCHMARK_CAPTURE(floor, year_1, "1");
BENCHMARK_CAPTURE(press, year_6, "6");
BENCHMARK_CAPTURE(floor, year_6, "6");
BENCHMARK_CAPTURE(press, year_7, "7");
BENCHMARK_CAPTURE(floor, year_7, "7");
BENCHMARK_CAPTURE(press, year_100, "100");
BENCHMARK_CAPTURE(floor, year_100, "100");
BENCHMARK_CAPTURE(press, year_0, "0");
BENCHMARK_CAPTURE(floor, year_0, "0");
BENCHMARK_CAPTURE(longAmount, number, true)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(longAmount, not_a_number, false)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();

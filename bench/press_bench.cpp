// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one press of Calculate on a form without a window, beside the
// least work any implementation of the same press must do (press_cases.h),
// and of presses with very long amounts.
#include "bench/press_cases.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void press(benchmark::State& state, const char* years)
{
    bench::PressForm form(years);
    for (auto _ : state) {
        form.press();
        benchmark::DoNotOptimize(form.Picture1.lines().data());
    }
}

void floor(benchmark::State& state, const char* years)
{
    const std::string Y(years), R(bench::rate), A(bench::amount);
    for (auto _ : state) {
        const auto result = bench::floorPress(Y, R, A);
        benchmark::DoNotOptimize(result.printed);
        benchmark::DoNotOptimize(result.warnings);
    }
}

// A one-megabyte amount: digits behind leading zeros, and the same text with
// a letter at its end, which the checks replace with "0".
void longAmount(benchmark::State& state, bool number)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string text(length - 1, '0');
    text += number ? '7' : 'x';
    bench::PressForm form("3", text);
    for (auto _ : state) {
        form.A.setText(text);
        form.press();
        benchmark::DoNotOptimize(form.Picture1.lines().data());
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

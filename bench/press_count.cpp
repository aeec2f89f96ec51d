// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Instructions of one press and of its floor, counted by callgrind over the
// same presses. Run it as
//   valgrind --tool=callgrind --collect-atstart=no press_count [PRESSES]
// Collection is switched on only around the presses of one case; after each
// case the counts are dumped with the case's name ("press year_1 200" or
// "floor year_1 200": kind, year text, presses), so every dump file holds
// the instructions of exactly those presses. Before each case one press runs
// uncounted, so that lazy symbol binding and first allocations stay out.
#include "bench/press_cases.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <valgrind/callgrind.h>

namespace {

template <typename Press> void count(const char* kind, const char* years, int presses, Press&& once)
{
    once();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < presses; ++i)
        once();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string name = std::string(kind) + " year_" + years + " " + std::to_string(presses);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "press_count: run me under valgrind --tool=callgrind\n");
        return 2;
    }
    const int presses = argc > 1 ? std::atoi(argv[1]) : 100;
    if (presses < 1) {
        std::fprintf(stderr, "usage: press_count [PRESSES]\n");
        return 2;
    }
    for (const char* years : bench::pressYears) {
        bench::PressForm form(years);
        count("press", years, presses, [&form] {
            form.press();
            benchmark::DoNotOptimize(form.Picture1.lines().data());
        });
        const std::string Y(years), R(bench::rate), A(bench::amount);
        count("floor", years, presses, [&] {
            const auto result = bench::floorPress(Y, R, A);
            benchmark::DoNotOptimize(result.printed);
            benchmark::DoNotOptimize(result.warnings);
        });
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press table, --table runs and 3,000 seeded random presses give, on this
// build, the very lines the native build gave (tests/data/press_figures.txt):
// the same doubles to the last bit, on every architecture.

#include "tests/support/press_figures.h"

#include <doctest/doctest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

TEST_CASE("the press figures are the native build's, bit for bit")
{
    std::ifstream file(QUOMIRA_PRESS_FIGURES);
    REQUIRE_MESSAGE(file.good(), "cannot read " QUOMIRA_PRESS_FIGURES);
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#'))
            expected.push_back(line);

    const std::vector<std::string> computed = testsupport::pressFigures();
    CHECK(computed.size() == expected.size());
    int differences = 0;
    for (std::size_t i = 0; i < std::min(computed.size(), expected.size()); ++i) {
        if (computed[i] == expected[i])
            continue;
        // The first few differences, each with both lines.
        if (++differences <= 5) {
            INFO("figure " << i + 1);
            CHECK(computed[i] == expected[i]);
        }
    }
    CHECK(differences == 0);
}

// The figures keep each input warning by its id: here, once, the line the
// command line writes for each is checked to be its text in calc/warnings.h,
// and a line that is no warning to stay as it was written.
TEST_CASE("the figures' warning ids stand for calc/warnings.h's texts")
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string id;
        const calc::Warning* warning;
    };
    const std::vector<Case> cases = {
        { { "1", "0.1", "lots" }, "amount", &calc::amountWarning },
        { { "x", "0.1", "100" }, "year", &calc::yearWarning },
        { { "1", "3", "100" }, "rate", &calc::rateWarning },
    };
    for (const Case& c : cases) {
        INFO("the " << c.id << " warning");
        std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
        std::ostringstream out, err;
        cli::runQuomira(views, out, err);
        CHECK(err.str()
            == std::string(c.warning->title) + ": " + std::string(c.warning->prompt) + "\n");
        CHECK(testsupport::warningsById(err.str()) == "{" + c.id + "}\n");
    }
    CHECK(testsupport::warningsById("Quomira100: Run-time error '6': Overflow\n")
        == "Quomira100: Run-time error '6': Overflow\n");
}

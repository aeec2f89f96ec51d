// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press table, --table runs and 3,000 seeded random presses give, on this
// build, the very lines the native build gave (tests/data/press_figures.txt):
// the same doubles to the last bit, on every architecture.

#include "tests/support/press_figures.h"

#include <doctest/doctest.h>
#include <fstream>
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

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the figures that every build must give (tests/support/press_figures.h)
// to standard output: run on the native build to make
// tests/data/press_figures.txt anew, after a change meant to change them.

#include "tests/support/press_figures.h"

#include <iostream>

int main()
{
    // The file's own licence lines, split here so that they are not taken
    // for this file's.
    std::cout << "# SPDX"
                 "-FileCopyrightText: 2026 the Quomira100 developers\n"
                 "# SPDX"
                 "-License-Identifier: GPL-3.0-or-later\n"
                 "# The press figures of the native build, written by press_figures\n"
                 "# (tests/support/press_figures.cpp); every build must give them bit for bit.\n";
    for (const std::string& line : testsupport::pressFigures())
        std::cout << line << '\n';
    return std::cout.flush() ? 0 : 1;
}

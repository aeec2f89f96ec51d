// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/running_mark_held.h"
#include "cli/quomira.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // The output is at most a hundred short lines: it is gathered first and
    // written in one go, so that a failed write is seen with its reason.
    std::ostringstream out;
    const int status = cli::runQuomira(arguments, out, std::cerr);
    const std::string text = std::move(out).str();
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()
        || std::fflush(stdout) != 0) {
        const int error = errno;
        std::cerr << "quomira: " << (error != 0 ? std::strerror(error) : "write error") << '\n';
        return cli::writeErrorStatus;
    }
    return status;
}

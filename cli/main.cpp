// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifdef _WIN32
#include "app/running_mark_held_win.h"
#endif
#include "cli/lost_output.h"
#include "cli/quomira.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "runtime/host/wide_text_win.h"
#endif

namespace {

int run(const std::vector<std::string_view>& arguments)
{
    // The output is at most a hundred short lines and the warnings a few:
    // each is gathered first and written in one go, the warnings first, so
    // that a failed write is seen with its reason and loses nothing else.
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runQuomira(arguments, out, err);
    const std::string warningsLost = cli::lostWrite(stderr, std::move(err).str());
    const std::string outputLost = cli::lostWrite(stdout, std::move(out).str());
    if (!outputLost.empty())
        cli::lostWrite(stderr, "quomira: the output could not be written: " + outputLost + '\n');
    // Wrong arguments are wrong whatever became of the usage.
    if (status == cli::usageErrorStatus)
        return status;
    return warningsLost.empty() && outputLost.empty() ? status : cli::writeErrorStatus;
}

} // namespace

#ifdef _WIN32

// The arguments as the system holds them, in UTF-16, turned into UTF-8
// exactly: the narrow main would get them through the ANSI code page, where
// characters outside it become look-alikes (a full-width 6 a plain 6).
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) {
        auto text = runtime::exactUtf8(argv[i]);
        if (!text) {
            std::cerr << "quomira: argument " << i << " is not valid Unicode text\n";
            return cli::usageErrorStatus;
        }
        texts.push_back(std::move(*text));
    }
    return run(std::vector<std::string_view>(texts.begin(), texts.end()));
}

#else

int main(int argc, char** argv)
{
    return run(std::vector<std::string_view>(argv + 1, argv + argc));
}

#endif

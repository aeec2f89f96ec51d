// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/shell.h"
#include "runtime/lang/error.h"

#include <set>
#include <string>
#include <vector>

// Starts nothing: records each program start and answers file lookups from
// the set of files a test puts in. A start of a path outside `programs`
// fails as a real start of a missing file would.
class RecordingShell final : public runtime::Shell
{
public:
    void startProgram(std::string_view path, int windowStyle) override
    {
        if (!programs.contains(std::string(path)))
            throw runtime::RuntimeError(runtime::RuntimeError::FileNotFound);
        started.emplace_back(path);
        lastWindowStyle = windowStyle;
    }

    std::string dir(std::string_view path) override
    {
        looked.emplace_back(path);
        if (!files.contains(std::string(path)))
            return {};
        const auto slash = path.find_last_of('\\');
        return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }

    std::set<std::string> programs;
    std::set<std::string> files;
    std::vector<std::string> started;
    std::vector<std::string> looked;
    int lastWindowStyle = 0;
};

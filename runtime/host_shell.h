// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/shell.h"

namespace runtime {

// Starts programs and looks up files on the machine the program runs on.
// Where the path separator is "/", a "\" in a path reads as one too, so a
// folder taken from the registry names the same place on every platform.
class HostShell final : public Shell
{
public:
    void startProgram(std::string_view path, int windowStyle) override;
    std::string dir(std::string_view path) override;
};

} // namespace runtime

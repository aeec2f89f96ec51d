// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/shell.h"

namespace runtime {

// Starts programs and looks up files on the machine the program runs on; a
// page starts none and sees none (File not found, "").
// Paths are taken exactly as given, in the platform's own form: on POSIX "\"
// is an ordinary file-name character, so a path is never turned into another.
// Only an absolute path without a zero inside names a file: one relative to
// the working folder (or, on Windows, to the current drive) is neither
// started nor found, nor is one that the system would read only up to a zero.
class HostShell final : public Shell
{
public:
    void startProgram(std::string_view path, int windowStyle) override;
    std::string dir(std::string_view path) override;
};

} // namespace runtime

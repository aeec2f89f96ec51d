// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Starting programs and looking up files.
class Shell
{
public:
    enum WindowStyle : int { NormalFocus = 1 };

    // Program start: runs the program that `path` names, as it is, with no
    // arguments and no shell, and does not wait for it. Raises File not found
    // or Invalid procedure call when it cannot be started.
    virtual void startProgram(std::string_view path, int windowStyle) = 0;

    // File lookup: the file's name if `path` names an ordinary file, else "".
    virtual std::string dir(std::string_view path) = 0;

protected:
    ~Shell() = default;
};

} // namespace runtime

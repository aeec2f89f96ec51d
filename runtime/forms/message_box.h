// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace runtime {

// Message boxes: modal, and returning only once closed. Without a title the
// box shows the application title.
class MessageBoxes
{
public:
    enum Buttons : int { OkOnly = 0 };
    enum Answer : int { Ok = 1 };

    virtual int msgBox(std::string_view prompt, int buttons = OkOnly,
        std::optional<std::string_view> title = std::nullopt) = 0;

protected:
    ~MessageBoxes() = default;
};

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/message_box.h"

#include <optional>
#include <string>
#include <vector>

// Records every message box instead of showing it, and answers OK.
class RecordingMessageBoxes final : public runtime::MessageBoxes
{
public:
    struct Box
    {
        std::string prompt;
        int buttons;
        std::optional<std::string> title;
        friend bool operator==(const Box&, const Box&) = default;
    };

    int msgBox(std::string_view prompt, int buttons, std::optional<std::string_view> title) override
    {
        boxes.push_back({ std::string(prompt), buttons,
            title ? std::optional<std::string>(std::string(*title)) : std::nullopt });
        return Ok;
    }

    std::vector<Box> boxes;
};

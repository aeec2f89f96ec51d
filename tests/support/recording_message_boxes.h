// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/message_box.h"
#include "tests/support/quoted.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Records every message box instead of showing it, and answers OK. Each box
// goes through the rule of every box (MessageBoxes::msgBox): while it is open
// no event runs, and afterwards the form that was active has its focus back.
class RecordingMessageBoxes final : public runtime::MessageBoxes
{
public:
    struct Box
    {
        std::string prompt;
        int buttons;
        std::optional<std::string> title;
        // Two boxes are equal only when prompt, buttons and title all match, and a box without a
        // title differs from one whose title is an empty text.
        friend bool operator==(const Box&, const Box&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Box& box)
        {
            return out << "{ title " << (box.title ? testsupport::quoted(*box.title) : "(none)")
                       << ", prompt " << testsupport::quoted(box.prompt) << ", buttons "
                       << box.buttons << " }";
        }
    };

    std::vector<Box> boxes;

private:
    int show(std::string_view prompt, int buttons, std::optional<std::string_view> title,
        runtime::FormBase*) override
    {
        boxes.push_back({ std::string(prompt), buttons,
            title ? std::optional<std::string>(std::string(*title)) : std::nullopt });
        return Ok;
    }
};

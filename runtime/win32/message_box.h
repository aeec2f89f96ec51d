// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/message_box.h"

#include <string>

namespace runtime::win32 {

// The system's message boxes: one OK button, no icon, and modal to the whole
// program, every window of which takes no input while one is open.
class ToolkitMessageBoxes final : public MessageBoxes
{
public:
    explicit ToolkitMessageBoxes(std::string_view applicationTitle)
        : applicationTitle_(applicationTitle)
    {
    }

private:
    int show(std::string_view prompt, int buttons, std::optional<std::string_view> title,
        FormBase* owner) override;

    std::string applicationTitle_;
};

} // namespace runtime::win32

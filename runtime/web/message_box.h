// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/message_box.h"

#include <string>

namespace runtime::web {

// Message boxes as modal dialogs of the page: the handler that shows one
// waits, suspended, until the box is closed. While it is open no form takes
// input, and afterwards the form it belongs to has its focus back.
class ToolkitMessageBoxes final : public MessageBoxes
{
public:
    explicit ToolkitMessageBoxes(std::string_view appTitle)
        : appTitle_(appTitle)
    {
    }

private:
    int show(std::string_view prompt, int buttons, std::optional<std::string_view> title,
        FormBase* owner) override;

    std::string appTitle_;
};

} // namespace runtime::web

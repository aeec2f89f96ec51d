// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace runtime {

class FormBase;

// Message boxes: modal, and returning only once closed. Without a title the
// box shows the application title.
class MessageBoxes
{
public:
    enum Buttons : int { OkOnly = 0 };
    enum Answer : int { Ok = 1 };

    // Shows a box. While it is open no event of any form runs, and once it
    // has closed the form that was active is active again with its focus
    // where it was (FormBase::BoxScope). The rule is kept here, around every
    // toolkit's show, so that no implementation can leave it out.
    int msgBox(std::string_view prompt, int buttons = OkOnly,
        std::optional<std::string_view> title = std::nullopt);

protected:
    ~MessageBoxes() = default;

    // How a toolkit (or a test) shows one box, owned by `owner`: the form the
    // box belongs to, is centred on and modal to; null when no form is shown.
    virtual int show(std::string_view prompt, int buttons, std::optional<std::string_view> title,
        FormBase* owner) = 0;
};

} // namespace runtime

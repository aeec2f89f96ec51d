// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/message_box.h"

#include "runtime/forms/form_base.h"

namespace runtime {

int MessageBoxes::msgBox(
    std::string_view prompt, int buttons, std::optional<std::string_view> title)
{
    const FormBase::BoxScope scope;
    return show(prompt, buttons, title, scope.owner());
}

} // namespace runtime

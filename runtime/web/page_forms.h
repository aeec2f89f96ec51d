// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/message_box.h"

namespace runtime::web {

// Makes the page's forms, each on the markup the page holds for it.
class FormWindows final : public Forms
{
public:
    explicit FormWindows(MessageBoxes& boxes)
        : boxes_(boxes)
    {
    }
    std::unique_ptr<Form> create(const FormDef& form, FormEvents events) override;

private:
    MessageBoxes& boxes_;
};

// Thrown by the program's end, to leave the running handler at once; the
// page's events catch it. The forms have gone with the program; what they
// owned stays until the page is left or started again.
struct ProgramEnded
{
};

} // namespace runtime::web

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/page_forms.h"

#include "runtime/web/form_window.h"

namespace runtime::web {

std::unique_ptr<Form> FormWindows::create(const FormDef& form, FormEvents events)
{
    return std::make_unique<FormWindow>(form, std::move(events), boxes_);
}

} // namespace runtime::web

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <functional>
#include <windows.h>

namespace runtime::win32 {

// Captions lie beneath the other controls: where a control stands over part
// of a label's box, the label does not draw. `windowOf` gives the window of
// each of the form's controls.
void clipCaptions(
    const FormDef& form, const std::function<HWND(const ControlDef&)>& windowOf, int dpi);

} // namespace runtime::win32

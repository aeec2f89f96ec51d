// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_rules.h"

class QKeyEvent;

namespace runtime::qt {

// A Qt key as the forms' rules see it.
KeyPress toKeyPress(const QKeyEvent& event);

} // namespace runtime::qt

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_rules.h"

#include <windows.h>

namespace runtime::win32 {

// The key of a key-down message as the forms see it.
KeyPress toKeyPress(const MSG& message);

} // namespace runtime::win32

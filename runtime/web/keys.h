// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_rules.h"

#include <emscripten/val.h>

namespace runtime::web {

// A key the page reports (events.js: the key as the page names it, and the
// modifiers) as the forms' rules see it.
KeyPress toKeyPress(const emscripten::val& event);

} // namespace runtime::web

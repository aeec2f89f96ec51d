// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/wide_text_win.h"

#include <string>
#include <string_view>

namespace runtime::win32 {

// The program's texts are UTF-8; Windows takes and gives UTF-16. These are
// for what is shown: a unit that cannot be converted becomes U+FFFD. What
// goes to the system takes runtime::exactWide and runtime::exactUtf8.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace runtime::win32

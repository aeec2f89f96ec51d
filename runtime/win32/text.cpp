// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/text.h"

namespace runtime::win32 {

std::wstring toWide(std::string_view text) { return runtime::toWide(text); }

std::string toUtf8(std::wstring_view text) { return runtime::toUtf8(text); }

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <windows.h>

namespace runtime::win32 {

// What a window that draws its own text answers to WM_GETOBJECT for its
// client area: the system's own accessible object for it, as read-only text
// named `name`, its window text as its value, as a read-only edit control
// is read. Other objects are the system's to answer (0).
LRESULT accessibleText(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name);

// Tells screen readers that the value of such a window changed.
void accessibleValueChanged(HWND window);

} // namespace runtime::win32

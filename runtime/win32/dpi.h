// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <windows.h>

// Sizes at the DPI a window is drawn at. The per-monitor functions exist from
// Windows 10 on and are looked up at run time, with the system-wide ones as
// the fallback.
namespace runtime::win32 {

// The dots per inch of the system, which new windows start at.
int systemDpi();

// The dots per inch a window is drawn at: its monitor's where the system
// tells it, else the screen's.
int dpiOf(HWND window);

// `pixels` at 96 DPI, at `dpi`.
int scaled(int pixels, int dpi);

// A control's place in pixels at `dpi` (runtime::pixelRect), as a RECT.
RECT placeRect(const TwipsRect& place, int dpi);

// The frame around a client area of that size, at `dpi`.
RECT frameFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi);

// The platform's message font at `dpi`.
LOGFONTW messageFont(int dpi);

// The forms' places are described for a message font of 12 pixels at 96 DPI
// (9 points), as on the page, where a described pixel is a twelfth of the
// form's font size.
inline constexpr int describedFontPixels = 12;

// The DPI a form's places are laid out at, on a screen of `dpi`: `dpi`
// scaled by the user's message font against the described one, as dialog
// units scale with a dialog's font, so that the boxes grow with the text.
// Never below `dpi`: a smaller font leaves the places as described.
int layoutDpi(int dpi);

} // namespace runtime::win32

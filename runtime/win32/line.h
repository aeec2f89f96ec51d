// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <span>
#include <windows.h>

namespace runtime::win32 {

// Draws a form's line elements on its client area at `dpi`, in index order.
void paintLines(HDC dc, std::span<const LineDef> lines, int dpi);

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/line.h"

#include "runtime/win32/dpi.h"

#include <algorithm>

namespace runtime::win32 {

void paintLines(HDC dc, std::span<const LineDef> lines, int dpi)
{
    for (const LineDef& line : lines) {
        const int width = std::max(1, scaled(line.width, dpi));
        const int left = twipsToPixels(std::min(line.from.x, line.to.x), dpi);
        const int right = twipsToPixels(std::max(line.from.x, line.to.x), dpi) + 1;
        const int top = twipsToPixels(std::min(line.from.y, line.to.y), dpi);
        const int bottom = twipsToPixels(std::max(line.from.y, line.to.y), dpi) + width;
        const RECT rect { left, top, right, bottom };
        HBRUSH brush = CreateSolidBrush(RGB(line.colour.red, line.colour.green, line.colour.blue));
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
}

} // namespace runtime::win32

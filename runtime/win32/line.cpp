// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/line.h"

namespace runtime::win32 {

void paintLines(HDC dc, std::span<const LineDef> lines, int dpi)
{
    for (const LineDef& line : lines) {
        const PixelRect covered = lineRect(line, dpi);
        // FillRect leaves out the right and bottom edges: left 10 and width 3 give right 13, which
        // fills columns 10 to 12.
        const RECT rect { covered.left, covered.top, covered.left + covered.width,
            covered.top + covered.height };
        HBRUSH brush = CreateSolidBrush(RGB(line.colour.red, line.colour.green, line.colour.blue));
        FillRect(dc, &rect, brush);
        // Each line has its own colour, so its brush lasts for one pass only.
        DeleteObject(brush);
    }
}

} // namespace runtime::win32

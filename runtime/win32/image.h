// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <windows.h>

namespace runtime::win32 {

// Decodes the image kept in the executable as the data resource named after
// its file (for instance "image1.jpg") with the system's image decoder, into
// a bitmap of its own size. Null if there is no such resource or it cannot
// be decoded. COM must be started on the calling thread.
HBITMAP loadPicture(std::string_view fileName);

// Draws an image control: its face, and `picture` (if any) at its own size
// from the top left corner of `area`: its pixels taken as at 96 DPI, and so
// drawn at `dpi` that many times larger.
void drawPicture(HDC dc, const RECT& area, HBITMAP picture, int dpi);

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sets the user's message font to a size in points, as the system's settings
// do, for the screenshots at a large font: message_font POINTS.

#include <cstdio>
#include <cwchar>
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    const int points = argc == 2 ? _wtoi(argv[1]) : 0;
    if (points <= 0) {
        std::fwprintf(stderr, L"usage: message_font POINTS\n");
        return 2;
    }
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 1;
    HDC screen = GetDC(nullptr);
    metrics.lfMessageFont.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    if (!SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics,
            SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
        return 1;
    std::printf("message font: %ld pixels\n", static_cast<long>(-metrics.lfMessageFont.lfHeight));
    return 0;
}

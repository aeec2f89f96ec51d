// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/dpi.h"

#include <algorithm>

namespace runtime::win32 {

namespace {

// Works out sizes, frames and fonts for a given DPI. systemFunction looks up a user32 function by
// name and gives null where the system lacks it, so the program still starts there; its callers
// test the pointer and otherwise take an older route. The cast is unchecked, so the type given
// must match the function's real signature.
template <typename Function> Function* systemFunction(const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

int systemDpi()
{
    if (auto* get = systemFunction<UINT WINAPI()>("GetDpiForSystem"))
        return static_cast<int>(get());
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int dpiOf(HWND window)
{
    // The function gives 0 for an invalid window, which also leads to the system's DPI.
    if (auto* get = systemFunction<UINT WINAPI(HWND)>("GetDpiForWindow"))
        if (const UINT dpi = get(window))
            return static_cast<int>(dpi);
    return systemDpi();
}

// MulDiv rounds to the nearest whole number: 2 pixels at 144 DPI become 3, and 1 becomes 2.
int scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

RECT placeRect(const TwipsRect& place, int dpi)
{
    const PixelRect pixels = pixelRect(place, dpi);
    return { pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height };
}

RECT frameFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi)
{
    // With the client corner at 0,0, the adjusted left and top come out zero or negative: they are
    // the offsets from the client corner to the window's corner.
    RECT rect { 0, 0, clientWidth, clientHeight };
    using Adjust = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    if (auto* adjust = systemFunction<Adjust>("AdjustWindowRectExForDpi"))
        adjust(&rect, style, menu, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    return rect;
}

LOGFONTW messageFont(int dpi)
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    using ForDpi = BOOL WINAPI(UINT, UINT, void*, UINT, UINT);
    if (auto* forDpi = systemFunction<ForDpi>("SystemParametersInfoForDpi");
        forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The fallback call measures at the system's DPI, so the height is converted: -12 at a system
    // DPI of 96 becomes -18 at 144. The sign, which marks a character height, is kept.
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, systemDpi());
    return metrics.lfMessageFont;
}

int layoutDpi(int dpi)
{
    const LONG height = messageFont(dpi).lfHeight;
    const int font = static_cast<int>(height < 0 ? -height : height);
    return std::max(dpi, MulDiv(font, 96, describedFontPixels));
}

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/stringify.h"
#include "tests/win32/gui.h"

#include <cstdio>
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include <windows.h>

// How the Windows suites' checks print what they compare: every value as
// text, never as an address or "{?}".

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Found beside the type by the checks.
inline doctest::String toString(const RECT& rect)
{
    return (std::to_string(rect.left) + "," + std::to_string(rect.top) + " "
        + std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top))
        .c_str();
}

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

inline doctest::String toString(const POINT& point)
{
    return (std::to_string(point.x) + "," + std::to_string(point.y)).c_str();
}

namespace doctest {

template <> struct StringMaker<std::vector<bool>>
{
    static String convert(const std::vector<bool>& values)
    {
        std::string shown = "{";
        for (bool value : values)
            shown += value ? " true" : " false";
        return (shown + " }").c_str();
    }
};

template <> struct StringMaker<std::vector<COLORREF>>
{
    static String convert(const std::vector<COLORREF>& colours)
    {
        std::string shown = "{";
        char colour[16];
        for (COLORREF each : colours) {
            std::snprintf(colour, sizeof colour, " #%02x%02x%02x", GetRValue(each), GetGValue(each),
                GetBValue(each));
            shown += colour;
        }
        return (shown + " }").c_str();
    }
};

// A window by its class and text, so that a check of the focus or of an owner
// says which window it found.
template <> struct StringMaker<HWND>
{
    static String convert(HWND window)
    {
        if (!window)
            return "(no window)";
        if (!IsWindow(window))
            return "(destroyed window)";
        return (gui::className(window) + " \"" + gui::text(window) + "\"").c_str();
    }
};

} // namespace doctest

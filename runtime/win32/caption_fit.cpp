// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/caption_fit.h"

#include "runtime/host/wide_text_win.h"
#include "runtime/win32/dpi.h"

#include <cmath>
#include <string>

namespace runtime::win32 {

namespace {

// How far a control that stands over the right end of a label's box covers
// it, as the fields do the ends of their captions; with a little room, so
// that the caption ends clear of it.
int coveredWidth(const FormDef& form, const ControlDef& label, int dpi)
{
    const RECT place = placeRect(label.place, dpi);
    int right = place.right;
    for (const ControlDef& other : form.controls) {
        const RECT beside = placeRect(other.place, dpi);
        if (&other != &label && other.kind != ControlKind::Label && beside.left > place.left
            && beside.left < right && beside.top < place.bottom && beside.bottom > place.top)
            right = beside.left - scaled(2, dpi);
    }
    return place.right - right;
}

// What a shown caption takes of its box in `dc`'s font: its text, on one line
// or broken into lines no wider than the part of the box left uncovered
// where the control wraps, and the covered part beside it.
TextSize measured(
    HDC dc, const FormDef& form, const ControlDef& control, std::string_view text, int dpi)
{
    const std::wstring caption = toWide(text);
    const int covered = control.kind == ControlKind::Label ? coveredWidth(form, control, dpi) : 0;
    RECT needed { 0, 0, pixelRect(control.place, dpi).width - covered, 0 };
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
        DT_CALCRECT | DT_NOPREFIX | (control.wraps ? DT_WORDBREAK : DT_SINGLELINE));
    return { needed.right - needed.left + covered, needed.bottom - needed.top };
}

} // namespace

HFONT captionFont(HWND window, const FormDef& form, int dpi, int layoutDpi)
{
    LOGFONTW face = messageFont(dpi);
    // A positive height is a cell height, which this rule does not shrink.
    if (face.lfHeight < 0) {
        HDC dc = GetDC(window);
        const double smallest = std::round(smallestCaptionPoints * dpi / 72);
        const auto measure = [&](const ControlDef& control, std::string_view text, double height) {
            LOGFONTW candidate = face;
            candidate.lfHeight = -static_cast<LONG>(height);
            HFONT font = CreateFontIndirectW(&candidate);
            const HGDIOBJ old = SelectObject(dc, font);
            const TextSize size = measured(dc, form, control, text, layoutDpi);
            SelectObject(dc, old);
            DeleteObject(font);
            return size;
        };
        face.lfHeight = -static_cast<LONG>(
            fittingCaptionSize(form, -face.lfHeight, 1, measure, layoutDpi, smallest));
        ReleaseDC(window, dc);
    }
    return CreateFontIndirectW(&face);
}

} // namespace runtime::win32

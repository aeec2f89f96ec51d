// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/caption_fit.h"

#include "runtime/win32/dpi.h"
#include "runtime/win32/text.h"

#include <algorithm>
#include <cmath>
#include <commctrl.h>
#include <string>

namespace runtime::win32 {

namespace {

// A caption ends a little left of a control that stands over its box, as the
// fields do over the right end of theirs.
int captionWidth(const FormDef& form, const ControlDef& label, int dpi)
{
    const RECT place = pixelRect(label.place, dpi);
    int right = place.right;
    for (const ControlDef& other : form.controls) {
        const RECT beside = pixelRect(other.place, dpi);
        if (&other != &label && other.kind != ControlKind::Label && beside.left > place.left
            && beside.left < right && beside.top < place.bottom && beside.bottom > place.top)
            right = beside.left - scaled(2, dpi);
    }
    return right - place.left;
}

bool captionsFit(HDC dc, const FormDef& form, int dpi)
{
    for (const ControlDef& def : form.controls) {
        std::wstring caption = toWide(def.caption);
        if (caption.empty())
            continue;
        const RECT place = pixelRect(def.place, dpi);
        const TextSize box { place.right - place.left, place.bottom - place.top };
        if (def.kind == ControlKind::Label) {
            const int width = captionWidth(form, def, dpi);
            RECT needed { 0, 0, width, 0 };
            DrawTextW(dc, caption.c_str(), -1, &needed,
                DT_CALCRECT | DT_NOPREFIX | (def.wraps ? DT_WORDBREAK : DT_SINGLELINE));
            if (!captionFits(def.kind, { needed.right, needed.bottom }, { width, box.height }, dpi))
                return false;
        } else if (def.kind == ControlKind::CommandButton) {
            std::erase(caption, L'&');
            SIZE size {};
            GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
            if (!captionFits(def.kind, { size.cx, size.cy }, box, dpi))
                return false;
        }
    }
    return true;
}

// A static control draws through its parent's device context (its class has
// CS_PARENTDC), which its window region does not clip: it paints through a
// context clipped to that region instead.
LRESULT CALLBACK paintBeneath(
    HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(label, &paint);
        HRGN visible = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(label, visible) != ERROR)
            SelectClipRgn(dc, visible);
        DeleteObject(visible);
        DefSubclassProc(
            label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        EndPaint(label, &paint);
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(label, &paintBeneath, 0);
    return DefSubclassProc(label, message, wParam, lParam);
}

} // namespace

HFONT captionFont(HWND window, const FormDef& form, int dpi)
{
    LOGFONTW face = messageFont(dpi);
    // A positive height is a cell height, which this rule does not shrink.
    if (face.lfHeight < 0) {
        HDC dc = GetDC(window);
        const double smallest = std::round(smallestCaptionPoints * dpi / 72);
        face.lfHeight =
            -static_cast<LONG>(fittingFontSize(-face.lfHeight, 1, smallest, [&](double height) {
                LOGFONTW candidate = face;
                candidate.lfHeight = -static_cast<LONG>(height);
                HFONT font = CreateFontIndirectW(&candidate);
                const HGDIOBJ old = SelectObject(dc, font);
                const bool fits = captionsFit(dc, form, dpi);
                SelectObject(dc, old);
                DeleteObject(font);
                return fits;
            }));
        ReleaseDC(window, dc);
    }
    return CreateFontIndirectW(&face);
}

void clipCaptions(
    const FormDef& form, const std::function<HWND(const ControlDef&)>& windowOf, int dpi)
{
    for (const ControlDef& label : form.controls) {
        if (label.kind != ControlKind::Label)
            continue;
        const RECT place = pixelRect(label.place, dpi);
        HRGN visible = CreateRectRgn(0, 0, place.right - place.left, place.bottom - place.top);
        bool covered = false;
        for (const ControlDef& other : form.controls) {
            if (other.kind == ControlKind::Label)
                continue;
            const RECT over = pixelRect(other.place, dpi);
            RECT shared;
            if (!IntersectRect(&shared, &over, &place))
                continue;
            OffsetRect(&shared, -place.left, -place.top);
            HRGN hidden = CreateRectRgnIndirect(&shared);
            CombineRgn(visible, visible, hidden, RGN_DIFF);
            DeleteObject(hidden);
            covered = true;
        }
        if (!covered) {
            DeleteObject(visible);
            visible = nullptr;
        }
        // The window owns the region once it is set. It also sends a click on
        // the covered part to the control over it.
        HWND window = windowOf(label);
        SetWindowRgn(window, visible, TRUE);
        if (covered)
            SetWindowSubclass(window, &paintBeneath, 0, 0);
        else
            RemoveWindowSubclass(window, &paintBeneath, 0);
    }
}

} // namespace runtime::win32

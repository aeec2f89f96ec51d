// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/caption_clip.h"

#include "runtime/win32/dpi.h"

#include <commctrl.h>

namespace runtime::win32 {

namespace {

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

void clipCaptions(
    const FormDef& form, const std::function<HWND(const ControlDef&)>& windowOf, int dpi)
{
    for (const ControlDef& label : form.controls) {
        if (label.kind != ControlKind::Label)
            continue;
        const RECT place = placeRect(label.place, dpi);
        HRGN visible = CreateRectRgn(0, 0, place.right - place.left, place.bottom - place.top);
        bool covered = false;
        for (const ControlDef& other : form.controls) {
            if (other.kind == ControlKind::Label)
                continue;
            const RECT over = placeRect(other.place, dpi);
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

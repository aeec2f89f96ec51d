// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/picture_box.h"

#include "runtime/forms/form_layout.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/win32/accessible_text.h"
#include "runtime/win32/dpi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <windowsx.h>

namespace runtime::win32 {

// Turns a static control into an output box by replacing its window procedure with one that finds
// this object through the window's user data. The list of lines is the state behind the rest:
// printing and clearing change it and ask for a repaint, while painting, copying and requests for
// the window text read it. Messages not fully handled here go on to the control's own procedure,
// which is kept for that and put back on destruction.
StaticPictureBox::StaticPictureBox(HWND box, std::string_view accessibleName)
    : box_(box)
    , staticProc_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(box, GWLP_WNDPROC)))
    , accessibleName_(toWide(accessibleName))
{
    // The pointer goes in before the procedure, because windowProc uses it unchecked from its
    // first message on, and the SetWindowTextW below already sends one.
    SetWindowLongPtrW(box_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(box_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProc));
    SetWindowTextW(box_, L"");
}

StaticPictureBox::~StaticPictureBox()
{
    // The window may have gone before this object. Otherwise the old procedure comes back first,
    // so that windowProc never meets the cleared pointer.
    if (IsWindow(box_)) {
        SetWindowLongPtrW(box_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProc_));
        SetWindowLongPtrW(box_, GWLP_USERDATA, 0);
    }
}

void StaticPictureBox::cls()
{
    if (lines_.empty())
        return;
    lines_.clear();
    changed();
}

void StaticPictureBox::printLine(std::string_view line)
{
    lines_.push_back(toWide(line));
    changed();
}

// Joins the lines with CR LF between them and none at the end: "$110" and "$120" give 4 + 2 + 4 =
// 10 characters.
std::wstring StaticPictureBox::shownText() const
{
    std::wstring text;
    for (const std::wstring& line : lines_) {
        if (!text.empty())
            text += L"\r\n";
        text += line;
    }
    return text;
}

void StaticPictureBox::changed()
{
    InvalidateRect(box_, nullptr, TRUE);
    accessibleValueChanged(box_);
}

bool StaticPictureBox::copy() const
{
    const std::wstring text = shownText();
    if (text.empty())
        return false;
    // The terminating null is counted in, as CF_UNICODETEXT needs it: "$110" takes 5 units, 10
    // bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(box_)) {
        GlobalFree(memory);
        return false;
    }
    // Emptying makes the box, named in OpenClipboard, the clipboard's owner, which
    // SetClipboardData requires. It comes after the allocation, so running out of memory leaves
    // the old contents alone.
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!taken)
        GlobalFree(memory);
    return taken;
}

HMENU StaticPictureBox::makeContextMenu() const
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (lines_.empty() ? MF_GRAYED : MF_ENABLED), copyCommand, L"Copy");
    return menu;
}

void StaticPictureBox::showContextMenu(LPARAM where)
{
    // The macros keep the sign, which matters on a monitor left of or above the primary one, where
    // screen coordinates are negative.
    POINT point { GET_X_LPARAM(where), GET_Y_LPARAM(where) };
    // From the keyboard (both coordinates -1) the menu opens at the box's
    // top left corner.
    if (point.x == -1 && point.y == -1) {
        point = { 0, 0 };
        ClientToScreen(box_, &point);
    }
    HMENU menu = makeContextMenu();
    // With TPM_RETURNCMD the choice comes back as the result instead of a WM_COMMAND. Zero means
    // nothing was chosen, so command numbers must not be 0.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu,
        TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x,
        point.y, 0, box_, nullptr));
    DestroyMenu(menu);
    if (chosen == copyCommand)
        copy();
}

void StaticPictureBox::paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box_, &paint);
    RECT area;
    GetClientRect(box_, &area);
    // Fills the whole client area, since WM_ERASEBKGND is answered without erasing anything.
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    int top = area.top + 1;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(box_, WM_GETFONT, 0, 0));
    for (const std::wstring& line : lines_) {
        drawLine(dc, line, { area.left + 2, top, area.right - 1, top + metrics.tmHeight }, font);
        top += metrics.tmHeight;
    }
    // DrawFocusRect inverts pixels, so it comes last, over a fresh background; a second call on
    // the same pixels would remove the rectangle.
    if (GetFocus() == box_)
        DrawFocusRect(dc, &area);
    SelectObject(dc, oldFont);
    EndPaint(box_, &paint);
}

void StaticPictureBox::drawLine(HDC dc, const std::wstring& line, RECT row, HFONT font)
{
    const auto widthIn = [&](HDC in) {
        SIZE size {};
        GetTextExtentPoint32W(in, line.c_str(), static_cast<int>(line.size()), &size);
        return static_cast<int>(size.cx);
    };
    const int room = row.right - row.left;
    LOGFONTW face {};
    // The order matters: face is filled only when the line is too wide and there is a font to
    // describe. If it cannot be described, the line is drawn at full size.
    if (widthIn(dc) <= room || !font || !GetObjectW(font, sizeof face, &face)) {
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &row,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        return;
    }
    // A font asked for by its cell height (lfHeight above 0) or at the
    // default size (0) is measured as drawn: its character height, the
    // cell's less its internal leading, as a negative lfHeight gives it.
    if (face.lfHeight >= 0) {
        // A cell height of 16 with an internal leading of 3 gives an lfHeight of -13.
        TEXTMETRICW metrics {};
        GetTextMetricsW(dc, &metrics);
        face.lfHeight = -(metrics.tmHeight - metrics.tmInternalLeading);
    }
    // Too wide at the box's font: the rule of every front end picks a smaller
    // size, or the smallest with the end cut off.
    const auto sized = [&](double height) {
        LOGFONTW smaller = face;
        smaller.lfHeight = -static_cast<LONG>(height);
        return CreateFontIndirectW(&smaller);
    };
    // Points become pixels at the box's resolution: 9 points at 96 DPI would be 12 pixels.
    const double smallest = std::round(smallestCaptionPoints * dpiOf(box_) / 72);
    // Each trial font is made by the same helper as the final one, so the width measured is the
    // width drawn. It is deselected before deletion, as a font must not be deleted while selected
    // in a device context.
    const LineFit fit = fitLine(-face.lfHeight, 1, smallest, room, [&](double height) {
        HFONT candidate = sized(height);
        const HGDIOBJ old = SelectObject(dc, candidate);
        const int width = widthIn(dc);
        SelectObject(dc, old);
        DeleteObject(candidate);
        return width;
    });
    HFONT drawn = sized(fit.size);
    const HGDIOBJ old = SelectObject(dc, drawn);
    std::wstring shown = line;
    if (fit.cut) {
        // As many characters as fit before the mark.
        while (!shown.empty()) {
            // Measured with the mark on. At 10 pixels a character and a room of 45, "abcdef"
            // shrinks to "abc…", 40 wide; if nothing fits, the mark stands alone.
            const std::wstring candidate = shown + L"\u2026";
            SIZE size {};
            GetTextExtentPoint32W(dc, candidate.c_str(), static_cast<int>(candidate.size()), &size);
            if (size.cx <= room)
                break;
            shown.pop_back();
        }
        shown += L"\u2026";
    }
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &row,
        DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, old);
    DeleteObject(drawn);
}

LRESULT CALLBACK StaticPictureBox::windowProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<StaticPictureBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return box->handle(message, wParam, lParam);
}

// Cases that return keep the message from the static control; those that break let its own
// procedure see it too.
LRESULT StaticPictureBox::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(box_, nullptr, FALSE);
        break;
    case WM_GETDLGCODE:
        // Arrow keys stay in the box rather than moving the focus on.
        return DLGC_WANTARROWS;
    // A static control does not take the focus on a click by itself. The context menu still comes,
    // as it follows from the button's release.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetFocus(box_);
        return 0;
    case WM_KEYDOWN: {
        const bool control = GetKeyState(VK_CONTROL) < 0;
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        if (control && !shift && (wParam == 'C' || wParam == VK_INSERT)) {
            copy();
            return 0;
        }
        break;
    }
    case WM_CONTEXTMENU:
        showContextMenu(lParam);
        return 0;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(shownText().size());
    case WM_GETTEXT: {
        // Every line in full, whatever the box shows of it.
        const std::wstring text = shownText();
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator: a buffer of 5 takes 4 characters and the null. The check
        // for 0 above keeps the subtraction from wrapping round.
        const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
        std::memcpy(buffer, text.c_str(), copied * sizeof(wchar_t));
        buffer[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_GETOBJECT:
        if (const LRESULT object = accessibleText(box_, wParam, lParam, accessibleName_))
            return object;
        break;
    default:
        break;
    }
    return CallWindowProcW(staticProc_, box_, message, wParam, lParam);
}

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/picture_box.h"

#include "runtime/win32/text.h"

#include <cstring>
#include <windowsx.h>

namespace runtime::win32 {

StaticPictureBox::StaticPictureBox(HWND box)
    : box_(box)
    , staticProc_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(box, GWLP_WNDPROC)))
{
    SetWindowLongPtrW(box_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(box_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProc));
    SetWindowTextW(box_, L"");
}

StaticPictureBox::~StaticPictureBox()
{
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
    // The window text is what screen readers read; setting it also tells
    // them that the name changed.
    SetWindowTextW(box_, shownText().c_str());
    InvalidateRect(box_, nullptr, TRUE);
}

bool StaticPictureBox::copy() const
{
    const std::wstring text = shownText();
    if (text.empty())
        return false;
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
    POINT point { GET_X_LPARAM(where), GET_Y_LPARAM(where) };
    // From the keyboard (both coordinates -1) the menu opens at the box's
    // top left corner.
    if (point.x == -1 && point.y == -1) {
        point = { 0, 0 };
        ClientToScreen(box_, &point);
    }
    HMENU menu = makeContextMenu();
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
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    int top = area.top + 1;
    for (const std::wstring& line : lines_) {
        RECT row { area.left + 2, top, area.right - 1, top + metrics.tmHeight };
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &row,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        top += metrics.tmHeight;
    }
    if (GetFocus() == box_)
        DrawFocusRect(dc, &area);
    SelectObject(dc, oldFont);
    EndPaint(box_, &paint);
}

LRESULT CALLBACK StaticPictureBox::windowProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<StaticPictureBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return box->handle(message, wParam, lParam);
}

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
    default:
        break;
    }
    return CallWindowProcW(staticProc_, box_, message, wParam, lParam);
}

} // namespace runtime::win32

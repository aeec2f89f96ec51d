// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/controls.h"

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace runtime::win32 {

// The output box, on a static control that takes the focus. Printed lines
// stand from its top left corner and are drawn again whenever it is exposed,
// until it is cleared; a line too wide for the box is drawn smaller, or cut
// with "…" where even the smallest size is too wide. Its window text is every
// line in full, and screen readers read the box as read-only text named
// `accessibleName` with that text as its value, told of each change. With
// the focus it shows a focus rectangle; Ctrl+C (or Ctrl+Insert) copies the
// lines in full, and its context menu (right click, the Menu key, Shift+F10)
// offers "Copy" while it shows something.
class StaticPictureBox final : public PictureBox
{
public:
    // Takes over `box`, a static control with the notify and tab stop styles.
    StaticPictureBox(HWND box, std::string_view accessibleName);
    ~StaticPictureBox();
    StaticPictureBox(const StaticPictureBox&) = delete;
    StaticPictureBox& operator=(const StaticPictureBox&) = delete;

    void cls() override;
    void printLine(std::string_view line) override;

private:
    static constexpr UINT copyCommand = 1;

    // What the box shows, one line after the other.
    std::wstring shownText() const;
    // Copies what the box shows as Unicode text; with the box empty nothing
    // is copied and the clipboard keeps what it had. True if it copied.
    bool copy() const;
    // The context menu: one item, "Copy", disabled while the box is empty.
    HMENU makeContextMenu() const;
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void drawLine(HDC dc, const std::wstring& line, RECT row, HFONT font);
    void showContextMenu(LPARAM where);
    void changed();

    HWND box_;
    WNDPROC staticProc_;
    std::wstring accessibleName_;
    std::vector<std::wstring> lines_;
};

} // namespace runtime::win32

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start of the Windows program: a bare Win32 window with
// the same controls at the same places (three edit fields, four captions, an
// output box, a button and a menu bar with two commands), made with the
// system's calls directly and nothing else, then shown. Its captions and
// places are those of the main window's description; none of the program's
// runtime is used to build it.

#include "app/form1_layout.h"

#include <string_view>
#include <windows.h>

namespace {

int pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

// A caption as the system takes it, in a buffer of its own: the bare window
// uses no more of the C++ library than the description itself.
struct Wide
{
    wchar_t text[128] = {};
    explicit Wide(std::string_view utf8)
    {
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, 127);
        text[length > 0 ? length : 0] = L'\0';
    }
};

void makeControl(const runtime::ControlDef& control, HWND window, HFONT font, UINT dpi)
{
    const wchar_t* className = L"STATIC";
    DWORD style = 0;
    DWORD extendedStyle = 0;
    switch (control.kind) {
    case runtime::ControlKind::TextBox:
        className = L"EDIT";
        style = WS_TABSTOP | ES_AUTOHSCROLL;
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case runtime::ControlKind::PictureBox:
        style = WS_TABSTOP | SS_NOTIFY;
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case runtime::ControlKind::CommandButton:
        className = L"BUTTON";
        style = WS_TABSTOP | BS_PUSHBUTTON;
        break;
    case runtime::ControlKind::Label:
    case runtime::ControlKind::Image:
        break;
    }
    const runtime::TwipsRect& place = control.place;
    const HWND child = CreateWindowExW(extendedStyle, className, Wide(control.caption).text,
        WS_CHILD | WS_VISIBLE | style, pixels(place.left, dpi), pixels(place.top, dpi),
        pixels(place.width, dpi), pixels(place.height, dpi), window, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == 1) {
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);

    // Exit is the first command: 1 closes the window.
    const HMENU menu = CreateMenu();
    UINT_PTR id = 1;
    for (const runtime::MenuCommandDef& command : form1::form.menu)
        AppendMenuW(menu, MF_STRING, id++, Wide(command.caption).text);

    const UINT dpi = GetDpiForSystem();
    const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
    RECT frame { 0, 0, pixels(form1::form.clientWidth, dpi),
        pixels(form1::form.clientHeight, dpi) };
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const HWND window = CreateWindowExW(0, L"BareWindow", Wide(form1::form.caption).text, style,
        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
        menu, instance, nullptr);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Each field's caption just before it, as a screen reader expects; the
    // rest in the description's order.
    const auto namesField = [](const runtime::ControlDef& control) {
        for (const runtime::ControlDef& field : form1::form.controls)
            if (field.name == control.captionFor && field.kind == runtime::ControlKind::TextBox)
                return true;
        return false;
    };
    for (const runtime::ControlDef& control : form1::form.controls) {
        if (namesField(control))
            continue;
        for (const runtime::ControlDef& caption : form1::form.controls)
            if (control.kind == runtime::ControlKind::TextBox && caption.captionFor == control.name)
                makeControl(caption, window, font, dpi);
        makeControl(control, window, font, dpi);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

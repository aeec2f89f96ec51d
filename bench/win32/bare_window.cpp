// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start of the Windows program: a bare Win32 window with
// the same controls at the same places (three edit fields, four captions, an
// output box, a button and a menu bar with two commands), made with the
// system's calls directly and nothing else, then shown.

#include <windows.h>

namespace {

struct Control
{
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD extendedStyle;
    int left, top, width, height; // twips
};

// Caption before field, as a screen reader expects, in the window's order.
constexpr Control controls[] {
    { L"STATIC", L"# of Years (1-100)", 0, 0, 600, 120, 1335, 255 },
    { L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 1920, 120, 735, 285 },
    { L"STATIC", L"Quomira (.001-2.000)", 0, 0, 120, 480, 1815, 255 },
    { L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 1920, 480, 735, 285 },
    { L"STATIC", L"Amount", 0, 0, 1320, 840, 615, 255 },
    { L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 1920, 840, 1095, 285 },
    { L"STATIC", L"", WS_TABSTOP | SS_NOTIFY, WS_EX_CLIENTEDGE, 2760, 360, 2175, 375 },
    { L"BUTTON", L"Calculate Quomira", WS_TABSTOP | BS_PUSHBUTTON, 0, 3120, 840, 1935, 375 },
    { L"STATIC", L"Results", 0, 0, 3000, 120, 615, 255 },
};

int pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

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

    const HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Exit");
    AppendMenuW(menu, MF_STRING, 2, L"About");

    const UINT dpi = GetDpiForSystem();
    const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
    RECT frame { 0, 0, pixels(5175, dpi), pixels(1320, dpi) };
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    const HWND window =
        CreateWindowExW(0, L"BareWindow", L"Quomira 1.00", style, CW_USEDEFAULT, CW_USEDEFAULT,
            frame.right - frame.left, frame.bottom - frame.top, nullptr, menu, instance, nullptr);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Control& control : controls) {
        const HWND child = CreateWindowExW(control.extendedStyle, control.className, control.text,
            WS_CHILD | WS_VISIBLE | control.style, pixels(control.left, dpi),
            pixels(control.top, dpi), pixels(control.width, dpi), pixels(control.height, dpi),
            window, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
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

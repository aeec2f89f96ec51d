// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/message_box.h"

#include "runtime/forms/form_base.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/win32/form_window.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace runtime::win32 {

namespace {

// The window a box is centred on while it opens, on this thread.
thread_local HWND centreOn = nullptr;

// Centres a box on its owner as the box is activated, kept on the owner's
// monitor.
LRESULT CALLBACK placeBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && centreOn) {
        auto* box = reinterpret_cast<HWND>(wParam);
        wchar_t name[16] = {};
        GetClassNameW(box, name, 16);
        if (std::wstring_view(name) == L"#32770" && GetWindow(box, GW_OWNER) == centreOn) {
            RECT owner;
            RECT place;
            GetWindowRect(centreOn, &owner);
            GetWindowRect(box, &place);
            MONITORINFO monitor {};
            monitor.cbSize = sizeof monitor;
            GetMonitorInfoW(MonitorFromWindow(centreOn, MONITOR_DEFAULTTONEAREST), &monitor);
            const RECT& work = monitor.rcWork;
            const long width = place.right - place.left;
            const long height = place.bottom - place.top;
            const long left = (owner.left + owner.right - width) / 2;
            const long top = (owner.top + owner.bottom - height) / 2;
            SetWindowPos(box, nullptr,
                std::clamp(left, work.left, std::max(work.left, work.right - width)),
                std::clamp(top, work.top, std::max(work.top, work.bottom - height)), 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            centreOn = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

int ToolkitMessageBoxes::show(std::string_view prompt, int /*buttons*/,
    std::optional<std::string_view> title, FormBase* ownerForm)
{
    // Only the OK-only box is ever asked for. It is owned by the form that was
    // active, which gets the activation and its focus back when it closes;
    // every other window of the program takes no input, as under a
    // task-modal box.
    const FormWindow* form = dynamic_cast<const FormWindow*>(ownerForm);
    HWND owner = form ? form->hwnd() : nullptr;
    struct Others
    {
        HWND owner;
        std::vector<HWND> windows;
    } others { owner, {} };
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto& others = *reinterpret_cast<Others*>(found);
            if (window != others.owner && IsWindowVisible(window) && IsWindowEnabled(window))
                others.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.windows)
        EnableWindow(window, FALSE);

    centreOn = owner;
    HHOOK hook = SetWindowsHookExW(WH_CBT, &placeBox, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, toWide(prompt).c_str(), toWide(title ? *title : applicationTitle_).c_str(),
        MB_OK | (owner ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND);
    UnhookWindowsHookEx(hook);
    centreOn = nullptr;

    for (HWND window : others.windows)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    return Ok;
}

} // namespace runtime::win32

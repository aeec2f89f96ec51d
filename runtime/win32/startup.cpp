// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/startup.h"

#include "runtime/win32/forms.h"

#include <objbase.h>

namespace runtime::win32 {

void startThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); }

void dispatchMessage(MSG& message)
{
    HWND form = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (isFormWindow(form) && IsDialogMessageW(form, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int startProgram(const ProjectDescription& project)
{
    startThread();
    setProgramIcon(project.icon);
    const std::unique_ptr<StartupForm> form = project.startupForm();
    // Closing the start-up form from its frame runs no handler of the
    // program; it ends the program, the About dialog with it.
    form->window().onClose = [] { endProgram(); };
    form->window().show(true);

    MSG message;
    int status = 0;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            status = static_cast<int>(message.wParam);
            break;
        }
        if (got < 0)
            break;
        dispatchMessage(message);
    }
    return status;
}

} // namespace runtime::win32

namespace runtime {

void endProgram()
{
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            if (win32::isFormWindow(window))
                DestroyWindow(window);
            return TRUE;
        },
        0);
    PostQuitMessage(0);
}

} // namespace runtime

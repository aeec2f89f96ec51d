// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/startup.h"

#include "runtime/host/startup_options.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/win32/form_window.h"
#include "runtime/win32/keys.h"
#include "runtime/win32/message_box.h"

#include <objbase.h>
#include <shellapi.h>
#include <string>
#include <vector>

namespace runtime::win32 {

namespace {

// The window program has no console: the answer to --help, --version or a
// wrong option, which the Qt window prints, is shown in a box. Gives the exit
// status, or -1 to start the program.
int commandLine(const ProjectDescription& project)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's own name. If the command line could not be split, the
    // list stays empty and LocalFree accepts the null pointer.
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    const StartupAnswer answer = readStartupOptions(arguments, project.executableName, project.app);
    if (answer.start)
        return -1;
    std::string text = answer.text;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    MessageBoxW(nullptr, toWide(text).c_str(), toWide(project.executableName).c_str(),
        MB_OK | (answer.error ? MB_ICONERROR : MB_ICONINFORMATION));
    return answer.status;
}

} // namespace

void startThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); }

void dispatchMessage(MSG& message)
{
    // A message posted to the thread has no window and so no form; it goes straight to the
    // dispatch at the end.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    FormWindow* form = FormWindow::of(root);
    if (form && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
        const KeyPress key = toKeyPress(message);
        if (key.key != Key::Other && form->keyPressed(key)) {
            // Tab into a field selects its text, as the dialog keys do.
            HWND focus = GetFocus();
            // The focus is read after keyPressed, which may have moved it. DLGC_HASSETSEL marks
            // controls that understand EM_SETSEL, and 0 to -1 selects everything.
            if (key.key == Key::Tab && focus && IsChild(root, focus)
                && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
                SendMessageW(focus, EM_SETSEL, 0, -1);
            // The message ends here untranslated, so no WM_CHAR follows for a key the form has
            // used.
            return;
        }
    }
    // The window is checked again because the form's key handling has run since it was looked up.
    if (form && IsWindow(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int startProgram(const ProjectDescription& project)
{
    if (const int status = commandLine(project); status >= 0)
        return status;
    startThread();
    setProgramIcon(project.icon);
    // The order of these three is also their lifetime: the startup form goes first, then the
    // windows, and last the message boxes they refer to.
    ToolkitMessageBoxes boxes(project.app.title);
    FormWindows forms(boxes);
    const std::unique_ptr<StartupForm> startup = startForms(project, boxes, forms);

    MSG message;
    int status = 0;
    for (;;) {
        // The result has three values: 0 for WM_QUIT, whose wParam is the exit status, below 0 for
        // an error, and above 0 for a message.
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
    // Visits the top-level windows of this thread and leaves those that are not forms. Returning
    // TRUE keeps the enumeration going.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            if (win32::isFormWindow(window))
                DestroyWindow(window);
            return TRUE;
        },
        0);
    // Only marks the queue, so the caller still returns normally; the loop in startProgram then
    // ends with status 0.
    PostQuitMessage(0);
}

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at the installer's pages from outside, as installer_pages_test.sh
// walks through them:
//   installer_pages page TITLE   waits for the wizard window TITLE to show a
//                                page and to be ready for input, prints its
//                                texts, and fails if one of them is clipped
//   installer_pages next TITLE   presses its Next (or Finish) button and
//                                waits for the page to change
//   installer_pages close TITLE  closes the top-level window TITLE and waits
//                                for it to go
//   installer_pages box TITLE    waits for the message box TITLE, prints its
//                                texts and fails if one of them is clipped
//   installer_pages press TITLE ID  presses button ID of the window TITLE
//                                and waits for the window to go
//   installer_pages uninstall    runs the registered QuietUninstallString as
//                                a script would, and exits with its status
//   installer_pages pid NAME     prints the process id of the running program
//                                NAME (its file name)
//   installer_pages parent NAME PID  waits for the program NAME to run, prints
//                                its parent, and fails if that is process PID
// A text is clipped when, in the dialog font at the system's DPI, it needs
// more room than its control has: more lines than fit its height, or a line
// wider than it (a check box less its box).

#include "runtime/host/wide_text_win.h"
#include "tests/support/process.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>
// After windows.h.
#include <tlhelp32.h>

namespace {

std::string utf8(const std::wstring& text) { return runtime::toUtf8(text); }

std::wstring textOf(HWND window)
{
    wchar_t text[4096] {};
    SendMessageTimeoutW(
        window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] {};
    GetClassNameW(window, name, 64);
    return name;
}

template <typename Condition> bool waitFor(Condition condition, const char* what, int seconds = 60)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            std::printf("timed out after %d s waiting for %s\n", seconds, what);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

HWND topLevel(const std::wstring& title) { return FindWindowW(nullptr, title.c_str()); }

// The page: the visible dialog inside the wizard window.
HWND pageOf(HWND wizard)
{
    for (HWND child = FindWindowExW(wizard, nullptr, L"#32770", nullptr); child != nullptr;
         child = FindWindowExW(wizard, child, L"#32770", nullptr))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

std::vector<HWND> childrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The fonts NSIS's Modern UI gives its texts: the dialog font, bold for the
// header's title, and larger and bold for the finish page's title.
HFONT fontFor(HWND control, int dpi)
{
    const int id = GetDlgCtrlID(control);
    int points = 8;
    int weight = FW_NORMAL;
    if (id == 1037) // the header's title
        weight = FW_BOLD;
    if (id == 1201 && GetDlgCtrlID(GetParent(control)) != 0) // the finish page's title
        points = 12, weight = FW_BOLD;
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg");
}

// Prints the control's text and returns whether it is clipped.
bool clipped(HWND control, int dpi)
{
    const std::wstring kind = classOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool isStatic = kind == L"Static";
    const LONG buttonType = style & BS_TYPEMASK;
    const bool isCheck = kind == L"Button"
        && (buttonType == BS_AUTOCHECKBOX || buttonType == BS_CHECKBOX
            || buttonType == BS_AUTORADIOBUTTON || buttonType == BS_RADIOBUTTON);
    const bool isPush =
        kind == L"Button" && (buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON);
    if (!IsWindowVisible(control) || !(isStatic || isCheck || isPush))
        return false;
    if (isStatic
        && ((style & SS_TYPEMASK) == SS_BITMAP || (style & SS_TYPEMASK) == SS_ICON
            || (style & SS_TYPEMASK) == SS_ETCHEDHORZ || (style & SS_TYPEMASK) == SS_BLACKRECT))
        return false;
    const std::wstring text = textOf(control);
    if (text.empty())
        return false;

    RECT client {};
    GetClientRect(control, &client);
    int width = client.right;
    if (isCheck)
        width -= MulDiv(GetSystemMetrics(SM_CXMENUCHECK), 1, 1) + MulDiv(4, dpi, 96);
    if (isPush)
        width -= MulDiv(6, dpi, 96);
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    if (isStatic && (style & SS_NOPREFIX))
        format |= DT_NOPREFIX;
    const bool wraps = isStatic && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP
        && (style & SS_TYPEMASK) != SS_SIMPLE;
    format |= wraps ? DT_WORDBREAK : DT_SINGLELINE;

    HDC dc = GetDC(nullptr);
    HFONT font = fontFor(control, dpi);
    HGDIOBJ old = SelectObject(dc, font);
    RECT needed { 0, 0, width, 0 };
    DrawTextW(dc, text.c_str(), -1, &needed, format);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);

    const bool tooWide = needed.right > width;
    const bool tooHigh = wraps && needed.bottom > client.bottom;
    std::string kindName = isStatic ? "text" : isCheck ? "check" : "button";
    if (isCheck)
        kindName += SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? " [x]" : " [ ]";
    std::printf("%s %d: %s\n", kindName.c_str(), GetDlgCtrlID(control), utf8(text).c_str());
    if (tooWide || tooHigh)
        std::printf("  CLIPPED: needs %ld x %ld pixels, has %d x %ld\n", needed.right,
            needed.bottom, width, client.bottom);
    return tooWide || tooHigh;
}

int showPage(const std::wstring& title)
{
    HWND wizard = nullptr;
    HWND page = nullptr;
    // Ready: a page is shown, Next is enabled, and the page stays the same a
    // moment (the wizard moves on by itself after installing).
    HWND last = nullptr;
    int sameFor = 0;
    if (!waitFor(
            [&] {
                wizard = topLevel(title);
                page = wizard ? pageOf(wizard) : nullptr;
                const HWND next = wizard ? GetDlgItem(wizard, 1) : nullptr;
                const bool ready = page != nullptr && IsWindowVisible(wizard) && next != nullptr
                    && IsWindowEnabled(next);
                sameFor = ready && page == last ? sameFor + 1 : 0;
                last = page;
                return sameFor >= 6;
            },
            "a page of the wizard ready for input"))
        return 1;
    const int dpi = GetDeviceCaps(GetDC(nullptr), LOGPIXELSY);
    std::printf("page at %d dpi\n", dpi);
    bool anyClipped = false;
    for (HWND parent : { wizard, page })
        for (HWND control : childrenOf(parent))
            if (control != page)
                anyClipped = clipped(control, dpi) || anyClipped;
    return anyClipped ? 1 : 0;
}

// A message box: a dialog without pages of its own, with its text.
int showBox(const std::wstring& title)
{
    HWND box = nullptr;
    if (!waitFor(
            [&] {
                box = topLevel(title);
                return box != nullptr && IsWindowVisible(box) && pageOf(box) == nullptr
                    && GetDlgItem(box, 0xFFFF) != nullptr;
            },
            "the message box"))
        return 1;
    const int dpi = GetDeviceCaps(GetDC(nullptr), LOGPIXELSY);
    std::printf("message box at %d dpi\n", dpi);
    bool anyClipped = false;
    for (HWND control : childrenOf(box))
        anyClipped = clipped(control, dpi) || anyClipped;
    return anyClipped ? 1 : 0;
}

// The shown top-level window TITLE that has the button ID: a message box
// and the wizard it belongs to share a title, and either may stand first.
HWND withButton(const std::wstring& title, int id)
{
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title.c_str()); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, title.c_str()))
        if (IsWindowVisible(window) && GetDlgItem(window, id) != nullptr)
            return window;
    return nullptr;
}

int press(const std::wstring& title, int id)
{
    HWND window = nullptr;
    waitFor([&] { return (window = withButton(title, id)) != nullptr; }, "the button");
    const HWND button = window ? GetDlgItem(window, id) : nullptr;
    if (button == nullptr) {
        std::printf("no button %d in a window %s\n", id, utf8(title).c_str());
        return 1;
    }
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return waitFor([&] { return !IsWindow(window); }, "the window to go") ? 0 : 1;
}

int pressNext(const std::wstring& title)
{
    const HWND wizard = topLevel(title);
    if (wizard == nullptr) {
        std::printf("no window %s\n", utf8(title).c_str());
        return 1;
    }
    const HWND page = pageOf(wizard);
    const HWND next = GetDlgItem(wizard, 1);
    PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(next));
    return waitFor([&] { return !IsWindow(wizard) || pageOf(wizard) != page; },
               "the wizard to leave the page")
        ? 0
        : 1;
}

int close(const std::wstring& title)
{
    const HWND window = topLevel(title);
    if (window == nullptr) {
        std::printf("no window %s\n", utf8(title).c_str());
        return 1;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    return waitFor([&] { return !IsWindow(window); }, "the window to close") ? 0 : 1;
}

int uninstall()
{
    wchar_t command[2048] {};
    DWORD size = sizeof command - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE,
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quomira100",
            L"QuietUninstallString", RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, command, &size)
        != ERROR_SUCCESS) {
        std::printf("no QuietUninstallString\n");
        return 100;
    }
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    std::wstring commandLine = command;
    if (!testsupport::startProcess(nullptr, commandLine, false, 0, startup, process)) {
        std::printf("cannot start %s (error %lu)\n", utf8(command).c_str(), GetLastError());
        return 100;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 100;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// The processes that run, by their file names.
std::vector<PROCESSENTRY32W> processes()
{
    std::vector<PROCESSENTRY32W> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        found.push_back(entry);
    CloseHandle(snapshot);
    return found;
}

std::optional<PROCESSENTRY32W> processNamed(const std::wstring& name)
{
    for (const PROCESSENTRY32W& entry : processes())
        if (CompareStringOrdinal(entry.szExeFile, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL)
            return entry;
    return std::nullopt;
}

int printProcessId(const std::wstring& name)
{
    const auto process = processNamed(name);
    if (!process) {
        std::printf("no process %s\n", utf8(name).c_str());
        return 1;
    }
    std::printf("%lu\n", process->th32ProcessID);
    return 0;
}

// Waits until a process of this file name runs, and prints its id.
int waitForProcess(const std::wstring& name)
{
    std::optional<PROCESSENTRY32W> process;
    if (!waitFor([&] { return (process = processNamed(name)).has_value(); }, "the process to run"))
        return 1;
    std::printf("%lu\n", process->th32ProcessID);
    return 0;
}

// Every process of the prefix: its id, its parent's and its file name.
int printProcesses()
{
    for (const PROCESSENTRY32W& entry : processes())
        std::printf("%lu %lu %s\n", entry.th32ProcessID, entry.th32ParentProcessID,
            utf8(entry.szExeFile).c_str());
    return 0;
}

// A program started by setup.exe itself is its child, with its rights; one
// started through the shell is not.
int checkParent(const std::wstring& name, DWORD setup)
{
    std::optional<PROCESSENTRY32W> program;
    if (!waitFor([&] { return (program = processNamed(name)).has_value(); }, "the program to run"))
        return 1;
    const DWORD parent = program->th32ParentProcessID;
    std::wstring parentName = L"(ended)";
    for (const PROCESSENTRY32W& entry : processes())
        if (entry.th32ProcessID == parent)
            parentName = entry.szExeFile;
    std::printf("%s (process %lu) was started by process %lu, %s; setup was process %lu\n",
        utf8(name).c_str(), program->th32ProcessID, parent, utf8(parentName).c_str(), setup);
    return parent == setup ? 1 : 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    SetProcessDPIAware();
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    int status = 2;
    if (command == L"page" && argc == 3)
        status = showPage(argv[2]);
    else if (command == L"next" && argc == 3)
        status = pressNext(argv[2]);
    else if (command == L"close" && argc == 3)
        status = close(argv[2]);
    else if (command == L"box" && argc == 3)
        status = showBox(argv[2]);
    else if (command == L"press" && argc == 4)
        status = press(argv[2], _wtoi(argv[3]));
    else if (command == L"uninstall" && argc == 2)
        status = uninstall();
    else if (command == L"pid" && argc == 3)
        status = printProcessId(argv[2]);
    else if (command == L"running" && argc == 3)
        status = waitForProcess(argv[2]);
    else if (command == L"processes" && argc == 2)
        status = printProcesses();
    else if (command == L"parent" && argc == 4)
        status = checkParent(argv[2], static_cast<DWORD>(_wtoi(argv[3])));
    else
        std::printf(
            "Usage: installer_pages page|next|close|box TITLE, press TITLE ID, uninstall, pid "
            "NAME, running NAME, processes, or parent NAME PID\n");
    std::fflush(stdout);
    return status;
}

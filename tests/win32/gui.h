// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/wide_text_win.h"
#include "runtime/win32/startup.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <oleacc.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

// Helpers for driving the program's windows in-process, as a user would.
namespace gui {

// Hands every waiting message to its window, as the program's loop does.
inline void pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Kept for the test that looks for it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        runtime::win32::dispatchMessage(message);
    }
}

// Handles messages until `condition` holds or `timeout` has passed, waiting
// for the next message in between; true if the condition held.
inline bool pumpUntil(const std::function<bool()>& condition,
    std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pump();
        if (condition())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE,
            static_cast<DWORD>(std::min<long long>(left.count(), 50)), QS_ALLINPUT);
    }
}

inline std::string text(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(window, wide.data(), length + 1)));
    return runtime::toUtf8(wide);
}

inline void setText(HWND window, const std::string& value)
{
    SetWindowTextW(window, runtime::toWide(value).c_str());
}

inline std::string className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return runtime::toUtf8(name);
}

// A window's place in its parent's client area.
inline RECT placeInParent(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Counts the key messages this thread has taken from its queue, modal loops
// included, so that a test knows when the keys it sent have been handled.
class KeyCounter
{
public:
    static KeyCounter& instance()
    {
        static KeyCounter counter;
        return counter;
    }
    long sent = 0;
    long taken = 0;

private:
    KeyCounter() { SetWindowsHookExW(WH_KEYBOARD, &hook, nullptr, GetCurrentThreadId()); }
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION)
            ++instance().taken;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// Keys pressed through the system's input, with modifiers held around them.
inline void keys(std::initializer_list<WORD> modifiers, WORD key)
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD virtualKey, bool up) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        if (virtualKey == VK_APPS || virtualKey == VK_INSERT)
            input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        inputs.push_back(input);
    };
    for (WORD modifier : modifiers)
        add(modifier, false);
    add(key, false);
    add(key, true);
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        add(*modifier, true);
    KeyCounter::instance().sent += static_cast<long>(inputs.size());
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Handles messages until every key sent so far has been taken and handled:
// counted by the hook, or gone from the queue where a modal loop of the
// system took it without calling the hook. (Wine queues sent input before
// SendInput returns.)
inline bool settle()
{
    KeyCounter& counter = KeyCounter::instance();
    return pumpUntil([&] {
        return counter.taken >= counter.sent || !(HIWORD(GetQueueStatus(QS_INPUT)) & QS_INPUT);
    });
}

inline void key(WORD virtualKey)
{
    keys({}, virtualKey);
    settle();
}

// The Unicode text on the clipboard, or nothing.
inline std::optional<std::wstring> clipboardText()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

inline void setClipboardText(const std::wstring& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// What a screen reader gets through Microsoft Active Accessibility.
struct Accessible
{
    std::string name;
    std::string value;
    long role = 0;
    long state = 0;
};

inline std::optional<Accessible> accessible(HWND window)
{
    IAccessible* object = nullptr;
    // The interface's identifier from its declaration: the import library's
    // IID_IAccessible is a stub of the DLL's data, not the GUID itself.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
            __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Accessible result;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        result.name = runtime::toUtf8(name);
        SysFreeString(name);
    }
    BSTR value = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &value)) && value) {
        result.value = runtime::toUtf8(value);
        SysFreeString(value);
    }
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        result.role = role.lVal;
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4)
        result.state = state.lVal;
    object->Release();
    return result;
}

// Catches every message box of this thread as it opens: records its title,
// its prompt, its buttons and whether it shows an icon, and closes it with
// its OK button (or, with `closes` false, leaves it to the keyboard).
class MessageBoxCatcher
{
public:
    struct Box
    {
        std::string title;
        std::string prompt;
        std::vector<std::string> buttons;
        bool icon = false;
        // Whether every other shown window of the thread took no input
        // while the box was open.
        bool othersDisabled = false;
        HWND owner = nullptr;
        RECT place {};
        RECT ownerPlace {};
        // Whether the box was the foreground window once shown.
        bool foreground = false;
        // Whether the box stayed above its owner when the owner was raised
        // to the top, as a user's click on its title bar raises it.
        bool aboveRaisedOwner = false;
    };

    MessageBoxCatcher()
    {
        current() = this;
        hook_ = SetWindowsHookExW(WH_CBT, &hook, nullptr, GetCurrentThreadId());
    }
    ~MessageBoxCatcher()
    {
        UnhookWindowsHookEx(hook_);
        current() = nullptr;
    }
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    // Each as "title: prompt".
    std::vector<std::string> seen() const
    {
        std::vector<std::string> seen;
        for (const Box& box : boxes)
            seen.push_back(box.title + ": " + box.prompt);
        return seen;
    }

    std::vector<Box> boxes;
    bool closes = true;
    // Run while each box is open, before it is closed.
    std::function<void()> whileOpen;
    // The boxes seen so far, open or closed.
    std::vector<HWND> seenBoxes;

private:
    // Whether `window` comes before `other` in the z-order of the top-level
    // windows.
    static bool isAbove(HWND window, HWND other)
    {
        for (HWND each = GetTopWindow(nullptr); each; each = GetWindow(each, GW_HWNDNEXT)) {
            if (each == window)
                return true;
            if (each == other)
                return false;
        }
        return false;
    }

    static MessageBoxCatcher*& current()
    {
        static MessageBoxCatcher* catcher = nullptr;
        return catcher;
    }

    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* window = reinterpret_cast<HWND>(wParam);
        // The box is being made: it is read once it is shown, from its own
        // message loop.
        if (code == HCBT_ACTIVATE && current() && className(window) == "#32770")
            SetTimer(window, 1, 10, &whenShown);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void CALLBACK whenShown(HWND window, UINT, UINT_PTR timer, DWORD)
    {
        if (!IsWindowVisible(window) || !current())
            return;
        KillTimer(window, timer);
        current()->caught(window);
    }

    void caught(HWND window)
    {
        Box box;
        box.title = text(window);
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child))
                continue;
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if (className(child) == "Button")
                box.buttons.push_back(text(child));
            else if (className(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON)
                box.icon = box.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            else if (className(child) == "Static" && !text(child).empty())
                box.prompt = text(child);
        }
        // Windows may end a prompt's lines with "\r\n"; the program gave "\n".
        std::string prompt;
        for (char c : box.prompt)
            if (c != '\r')
                prompt += c;
        box.prompt = prompt;
        seenBoxes.push_back(window);
        if (!closes) {
            boxes.push_back(box);
            return;
        }
        struct Others
        {
            HWND box;
            bool disabled = true;
        } others { window };
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND other, LPARAM found) -> BOOL {
                auto* others = reinterpret_cast<Others*>(found);
                if (other != others->box && IsWindowVisible(other) && IsWindowEnabled(other))
                    others->disabled = false;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&others));
        box.othersDisabled = others.disabled;
        box.owner = GetWindow(window, GW_OWNER);
        GetWindowRect(window, &box.place);
        box.foreground = GetForegroundWindow() == window;
        if (box.owner) {
            GetWindowRect(box.owner, &box.ownerPlace);
            SetWindowPos(box.owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            box.aboveRaisedOwner = isAbove(window, box.owner);
        }
        boxes.push_back(box);
        if (whileOpen)
            whileOpen();
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }

    HHOOK hook_;
};

} // namespace gui

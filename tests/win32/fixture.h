// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/sysinfo.h"
#include "app/form1.h"
#include "calc/warnings.h"
#include "runtime/win32/form_window.h"
#include "runtime/win32/message_box.h"
#include "tests/support/form_places.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell.h"
#include "tests/win32/gui.h"
#include "tests/win32/show.h"

#include <algorithm>
#include <cstdlib>
#include <doctest/doctest.h>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using gui::placeInParent;
using gui::text;
using Texts = std::vector<std::string>;

inline constexpr runtime::AppObject testApp { "Quomira100", 1, 0, 0 };

// System Info's report as the catcher lists it: under the application's title.
inline std::string sysInfoUnavailableBox()
{
    return std::string(testApp.title) + ": " + std::string(about::sysInfoUnavailable);
}

// The DPI the windows are drawn at in this run: the system's own, which the
// test script sets through Wine's registry.
inline int expectedDpi()
{
    const char* dpi = std::getenv("QUOMIRA_EXPECT_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

inline RECT rect(int left, int top, int width, int height)
{
    return { left, top, left + width, top + height };
}

inline RECT rect(const runtime::PixelRect& place)
{
    return rect(place.left, place.top, place.width, place.height);
}

// Where the control `name` of `form` stands at `dpi`, from its description.
inline RECT tabled(const runtime::FormDef& form, std::string_view name, int dpi)
{
    return rect(form_places::place(form, name, dpi));
}

inline RECT clientRect(const runtime::FormDef& form, int dpi)
{
    const form_places::Size size = form_places::clientSize(form, dpi);
    return rect(0, 0, size.width, size.height);
}

// The names of the controls of `form` that take the focus, in tab order.
inline Texts tabOrderNames(const runtime::FormDef& form)
{
    Texts names;
    for (const runtime::ControlDef* control : runtime::tabOrder(form))
        names.emplace_back(control->name);
    return names;
}

// From the first control of `order`, Tab goes once round it and back to the
// first; Shift+Tab goes round the other way.
inline Texts walkedForward(const Texts& order)
{
    Texts walked(order.begin() + 1, order.end());
    walked.push_back(order.front());
    return walked;
}

inline Texts walkedBackward(const Texts& order) { return Texts(order.rbegin(), order.rend()); }

// The controls the focus visits as Tab is pressed, with `modifiers` held,
// once for each control of `order`: each named from `order` by the window
// `control` gives for the name, or "(none)".
inline Texts tabWalk(const Texts& order, const std::function<HWND(std::string_view)>& control,
    std::initializer_list<WORD> modifiers)
{
    Texts visited;
    for (std::size_t step = 0; step < order.size(); ++step) {
        gui::keys(modifiers, VK_TAB);
        REQUIRE(gui::settle());
        std::string name = "(none)";
        for (const std::string& each : order)
            if (GetFocus() == control(each))
                name = each;
        visited.push_back(name);
    }
    return visited;
}

// Tab (Shift+Tab when `back`) until the control `name` of `form` has the
// focus, each press required to move it to the next control of the form's
// tab order as described, round from its last to its first.
inline void tabToControl(runtime::win32::FormWindow& form, std::string_view name, bool back)
{
    const Texts order = tabOrderNames(form.description());
    const bool inOrder = std::ranges::find(order, name) != order.end();
    REQUIRE_MESSAGE(inOrder, "the tab order has no ", std::string(name));
    for (std::size_t step = 0; step < order.size(); ++step) {
        const auto at = std::ranges::find_if(
            order, [&](const std::string& each) { return GetFocus() == form.control(each); });
        const bool onOrder = at != order.end();
        REQUIRE_MESSAGE(onOrder, "the focus is outside the tab order");
        const std::size_t index = static_cast<std::size_t>(at - order.begin());
        const std::string& next = order[(index + (back ? order.size() - 1 : 1)) % order.size()];
        if (back)
            gui::keys({ VK_SHIFT }, VK_TAB);
        else
            gui::key(VK_TAB);
        REQUIRE(gui::settle());
        INFO((back ? "Shift+Tab" : "Tab"), " from ", *at);
        const bool movedOn = GetFocus() == form.control(next);
        REQUIRE_MESSAGE(movedOn, "the tab order goes on to ", next);
        if (next == name)
            return;
    }
}

// The windows of this thread that are forms and shown, by caption.
inline Texts shownForms()
{
    Texts shown;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (runtime::win32::isFormWindow(window) && IsWindowVisible(window))
                reinterpret_cast<Texts*>(found)->push_back(text(window));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    std::sort(shown.begin(), shown.end());
    return shown;
}

inline HWND aboutDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (runtime::win32::isFormWindow(window) && GetWindow(window, GW_OWNER))
                *reinterpret_cast<HWND*>(found) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The main window as at start, shown, with the system's message boxes, which
// the catcher closes, an in-memory registry and a shell that starts nothing.
struct Fixture
{
    gui::MessageBoxCatcher catcher;
    runtime::win32::ToolkitMessageBoxes boxes { "Quomira100" };
    MemoryRegistry registry;
    RecordingShell shell;
    runtime::win32::FormWindows forms { boxes };
    app::Form1 form { runtime::Services { testApp, boxes, registry, shell, forms } };

    Fixture()
    {
        runtime::win32::startThread();
        form.form().show();
        REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == hwnd(); }));
    }
    ~Fixture()
    {
        gui::pump();
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    runtime::win32::FormWindow& window() { return runtime::win32::formWindow(form.form()); }
    HWND hwnd() { return window().hwnd(); }
    HWND control(std::string_view name) { return window().control(name); }
    // A control of the About dialog, which About must have made.
    HWND aboutControl(std::string_view name)
    {
        REQUIRE(form.about());
        return runtime::win32::formWindow(form.about()->form()).control(name);
    }

    void fill(const std::string& years, const std::string& rate, const std::string& amount)
    {
        gui::setText(control("Y"), years);
        gui::setText(control("R"), rate);
        gui::setText(control("A"), amount);
    }
    void press()
    {
        SendMessageW(control("Command1"), BM_CLICK, 0, 0);
        gui::pump();
    }
    std::string shown() { return text(control("Picture1")); }

    // Tab through Form1 to the control `name` (tabToControl).
    void tabTo(std::string_view name, bool back = false) { tabToControl(window(), name, back); }
    // The same in the About dialog, which must be open.
    void tabToInAbout(std::string_view name, bool back = false)
    {
        REQUIRE(form.about());
        tabToControl(runtime::win32::formWindow(form.about()->form()), name, back);
    }

    // A menu command chosen as a click on the menu bar chooses it.
    void choose(std::string_view caption)
    {
        HMENU menu = GetMenu(hwnd());
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            wchar_t name[32] = {};
            GetMenuStringW(menu, static_cast<UINT>(item), name, 32, MF_BYPOSITION);
            if (runtime::toUtf8(name) == caption)
                PostMessageW(hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, item), 0), 0);
        }
        gui::pump();
    }
};

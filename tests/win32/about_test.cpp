// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About dialog on the native controls.
#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/win32/image.h"
#include "tests/win32/fixture.h"

TEST_SUITE_BEGIN("frmAbout");

namespace {

// The dialog's controls in the order they are made: cmdOK, cmdSysInfo, then
// the labels by tab index, then the picture.
constexpr int lblTitle = 3;
constexpr int lblVersion = 4;

HWND child(HWND form, int index)
{
    HWND control = GetWindow(form, GW_CHILD);
    while (control && index-- > 0)
        control = GetWindow(control, GW_HWNDNEXT);
    return control;
}

} // namespace

TEST_CASE("the About dialog as tabled")
{
    struct Row
    {
        std::string name;
        std::string caption;
    };
    const Row rows[] = {
        { "cmdOK", "OK" },
        { "cmdSysInfo", "&System Info..." },
        { "Image1", "Quomira100 picture" },
        { "lblVersion", "Version 1.0.0" },
        { "lblTitle", "Quomira100" },
        { "lblDescription", "Author: the Quomira100 developers" },
    };
    Fixture fixture;
    fixture.choose("About");
    HWND about = aboutDialog();
    REQUIRE(about);
    REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
    const int dpi = expectedDpi();
    CHECK(text(about) == "About Quomira100");

    // The client area at its tabled place on the screen.
    RECT client;
    GetClientRect(about, &client);
    MapWindowPoints(about, nullptr, reinterpret_cast<POINT*>(&client), 2);
    CHECK(client == rect(form_places::clientArea(frm_about::form, dpi)));

    const LONG style = GetWindowLongW(about, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(about, GWL_EXSTYLE);
    CHECK((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0);
    CHECK((exStyle & WS_EX_DLGMODALFRAME) != 0);
    // No taskbar button: owned by a window that is never shown, and not by
    // the main window, which it neither follows nor blocks.
    HWND owner = GetWindow(about, GW_OWNER);
    CHECK(owner != nullptr);
    CHECK(owner != fixture.hwnd());
    CHECK_FALSE(IsWindowVisible(owner));
    CHECK((exStyle & WS_EX_APPWINDOW) == 0);
    CHECK(IsWindowEnabled(fixture.hwnd()));

    for (const Row& row : rows) {
        CAPTURE(row.name);
        HWND control = nullptr;
        for (HWND each = GetWindow(about, GW_CHILD); each; each = GetWindow(each, GW_HWNDNEXT))
            if (text(each) == row.caption)
                control = each;
        REQUIRE(control);
        CHECK(placeInParent(control) == tabled(frm_about::form, row.name, dpi));
    }
    HWND ok = fixture.aboutControl("cmdOK");
    CHECK(text(ok) == "OK");
    CHECK(GetFocus() == ok);
    CHECK((GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON);

    // The picture, decoded by the system's image decoder at its own size.
    HBITMAP picture = runtime::win32::loadPicture("image1.jpg");
    REQUIRE(picture);
    BITMAP size {};
    GetObjectW(picture, sizeof size, &size);
    CHECK(size.bmWidth == 182);
    CHECK(size.bmHeight == 62);
    DeleteObject(picture);
}

TEST_CASE("each load sets the caption, title and version anew")
{
    Fixture fixture;
    for (int opening = 0; opening < 2; ++opening) {
        CAPTURE(opening);
        fixture.choose("About");
        HWND about = aboutDialog();
        REQUIRE(IsWindowVisible(about));
        CHECK(text(about) == "About Quomira100");
        CHECK(text(child(about, lblTitle)) == "Quomira100");
        CHECK(text(child(about, lblVersion)) == "Version 1.0.0");
        SendMessageW(GetFocus(), BM_CLICK, 0, 0);
        gui::pump();
        CHECK_FALSE(IsWindowVisible(about));
    }
}

TEST_CASE("About while the dialog is open shows the same dialog without loading it")
{
    Fixture fixture;
    fixture.choose("About");
    HWND about = aboutDialog();
    HWND title = child(about, lblTitle);
    REQUIRE(text(title) == "Quomira100");
    gui::setText(title, "not reloaded");
    fixture.choose("About");
    CHECK(aboutDialog() == about);
    CHECK(shownForms() == Texts { "About Quomira100", std::string(form1::form.caption) });
    CHECK(text(title) == "not reloaded");

    // Closed from its frame, it is unloaded and loads afresh next time.
    SendMessageW(about, WM_CLOSE, 0, 0);
    CHECK_FALSE(IsWindowVisible(about));
    fixture.choose("About");
    CHECK(text(title) == "Quomira100");
}

TEST_CASE("Tab and Shift+Tab go round the About dialog's buttons")
{
    Fixture fixture;
    fixture.choose("About");
    HWND about = aboutDialog();
    REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
    // Each button by its caption, the only text the dialog shows once.
    const auto button = [&](std::string_view name) {
        const std::string caption(runtime::controlNamed(frm_about::form, name).caption);
        for (HWND each = GetWindow(about, GW_CHILD); each; each = GetWindow(each, GW_HWNDNEXT))
            if (text(each) == caption)
                return each;
        return HWND(nullptr);
    };
    const Texts order = tabOrderNames(frm_about::form);
    REQUIRE(GetFocus() == button(order.front()));
    CHECK(tabWalk(order, button, {}) == walkedForward(order));
    CHECK(tabWalk(order, button, { VK_SHIFT }) == walkedBackward(order));
}

TEST_CASE("keys of the About dialog")
{
    // Enter presses the focused button, as in any dialog, and the default
    // button OK while neither button has the focus; Escape closes from
    // anywhere.
    struct Row
    {
        std::string name;
        bool tabToSysInfo;
        bool alt;
        WORD key;
        bool closes;
        Texts boxes;
    };
    const Row rows[] = {
        { "Escape closes", false, false, VK_ESCAPE, true, {} },
        { "Escape on System Info closes", true, false, VK_ESCAPE, true, {} },
        { "Enter on OK closes", false, false, VK_RETURN, true, {} },
        { "Enter on System Info presses it", true, false, VK_RETURN, false,
            { sysInfoUnavailableBox() } },
        { "Alt+S presses System Info", false, true, 'S', false, { sysInfoUnavailableBox() } },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        fixture.choose("About");
        HWND about = aboutDialog();
        REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
        if (row.tabToSysInfo)
            fixture.tabToInAbout("cmdSysInfo");
        gui::keys(
            row.alt ? std::initializer_list<WORD> { VK_MENU } : std::initializer_list<WORD> {},
            row.key);
        REQUIRE(gui::settle());
        CHECK(IsWindowVisible(about) == !row.closes);
        CHECK(fixture.catcher.seen() == row.boxes);
        // While a box is open neither window takes input; after it both do.
        for (const auto& box : fixture.catcher.boxes)
            CHECK(box.othersDisabled);
        CHECK(IsWindowEnabled(about));
        CHECK(IsWindowEnabled(fixture.hwnd()));
    }
}

TEST_CASE("the focused button of the About dialog is its default while it has the focus")
{
    // Drawn with the default frame, and so pressed by Enter, however the
    // focus came to it; OK is the default again once the focus is back on it.
    struct Row
    {
        std::string name;
        bool byTab;
    };
    const Row rows[] = {
        { "Tab to System Info", true },
        { "the focus put on System Info, as a click or its access key puts it", false },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        fixture.choose("About");
        HWND about = aboutDialog();
        REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
        HWND ok = fixture.aboutControl("cmdOK");
        HWND sysInfo = fixture.aboutControl("cmdSysInfo");
        const auto defaults = [&] {
            return std::vector<bool> {
                (GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
                (GetWindowLongW(sysInfo, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
            };
        };
        REQUIRE(GetFocus() == ok);
        CHECK(defaults() == std::vector<bool> { true, false });
        if (row.byTab)
            fixture.tabToInAbout("cmdSysInfo");
        else
            SetFocus(sysInfo);
        REQUIRE(GetFocus() == sysInfo);
        CHECK(defaults() == std::vector<bool> { false, true });
        // Twice: the focus is given back to System Info after each box.
        for (std::size_t pressed = 1; pressed <= 2; ++pressed) {
            CAPTURE(pressed);
            gui::key(VK_RETURN);
            CHECK(fixture.catcher.boxes.size() == pressed);
            REQUIRE(gui::pumpUntil([&] { return GetFocus() == sysInfo; }));
            CHECK(IsWindowVisible(about));
        }
        fixture.tabToInAbout("cmdOK", true);
        CHECK(defaults() == std::vector<bool> { true, false });
        gui::key(VK_RETURN);
        CHECK_FALSE(IsWindowVisible(about));
        CHECK(fixture.catcher.boxes.size() == 2);
    }
}

TEST_CASE("the main window stays usable while the About dialog is open")
{
    Fixture fixture;
    fixture.choose("About");
    REQUIRE(IsWindowVisible(aboutDialog()));
    fixture.fill("1", "0.1", "100");
    fixture.press();
    CHECK(fixture.shown() == "$110");
    CHECK(IsWindowVisible(aboutDialog()));
}

TEST_CASE("System Info starts the tool that the registry names")
{
    Fixture fixture;
    fixture.registry.set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
        { 1, std::string("C:\\tools\\msinfo32.exe\0", 22) });
    fixture.shell.programs = { "C:\\tools\\msinfo32.exe" };
    fixture.choose("About");
    HWND about = aboutDialog();
    SendMessageW(fixture.aboutControl("cmdSysInfo"), BM_CLICK, 0, 0);
    gui::pump();
    CHECK(fixture.shell.started == Texts { "C:\\tools\\msinfo32.exe" });
    CHECK(fixture.catcher.boxes.empty());
    CHECK(IsWindowVisible(about));
}

TEST_SUITE_END();

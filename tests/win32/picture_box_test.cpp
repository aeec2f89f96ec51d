// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The output box on the native controls: what it shows, copies and offers.
#include "tests/win32/fixture.h"

// Fills and presses a Fixture's form, then reads the outcome from the screen's pixels, the
// clipboard, the accessibility interface or the open menu. Known text goes on the clipboard before
// each copy, so that a copy that did nothing is told from one that worked. The menu runs its own
// loop while it is open, so a thread timer reads it: readOpenMenu reports through menuSeen, which
// has to be set before the timer starts.
TEST_SUITE_BEGIN("Picture1");

TEST_CASE("Ctrl+C in the output box copies the line as shown")
{
    Fixture fixture;
    gui::setClipboardText(L"what was there");
    fixture.fill("6", "0.1", "100");
    fixture.press();
    // To the box from the amount field, as a user goes.
    SetFocus(fixture.control("A"));
    fixture.tabTo("Picture1");
    gui::keys({ VK_CONTROL }, 'C');
    REQUIRE(gui::settle());
    // 100 grown by 0.1 six times is 177.1561 on paper; the digits expected are those of the
    // floating-point result, unrounded.
    CHECK(gui::clipboardText() == std::wstring(L"$177.15609999999998"));

    SUBCASE("Ctrl+Insert copies too")
    {
        // Ctrl+C has already put the line there; without this reset a Ctrl+Insert that did nothing
        // would pass.
        gui::setClipboardText(L"what was there");
        gui::keys({ VK_CONTROL }, VK_INSERT);
        REQUIRE(gui::settle());
        CHECK(gui::clipboardText() == std::wstring(L"$177.15609999999998"));
    }
}

namespace {

struct Ink
{
    int drawn = 0; // pixels drawn in the box
    int atEdge = 0; // of them, in its last two columns
};

// What the output box draws, read from the screen: a line drawn on past the
// box's edge shows its cut in the last two columns.
Ink inkOf(HWND box)
{
    // Repaints at once, erasing first, since the font may have been changed by a WM_SETFONT that
    // asked for no redraw.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    gui::pump();
    RECT area;
    GetClientRect(box, &area);
    // The pixels are read from the screen's device context, so both corners of the client area are
    // turned into screen coordinates.
    MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&area), 2);
    HDC screen = GetDC(nullptr);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (GetPixel(screen, x, y) != background) {
                ++ink.drawn;
                // The comparison adds 1 or 0: with a right edge of 200, columns 198 and 199 count.
                ink.atEdge += x >= area.right - 2;
            }
    ReleaseDC(nullptr, screen);
    return ink;
}

} // namespace

TEST_CASE("a line too wide at the box's font is drawn smaller or marked whatever its height's sign")
{
    // A negative lfHeight asks for a character height, a positive one for a
    // cell height (the character's and its internal leading).
    for (const LONG height : { -30L, 36L, -60L, 72L }) {
        CAPTURE(height);
        Fixture fixture;
        HWND box = fixture.control("Picture1");
        LOGFONTW face {};
        GetObjectW(
            reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof face, &face);
        // Only the height differs from the font the box reports.
        face.lfHeight = height;
        HFONT large = CreateFontIndirectW(&face);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(large), FALSE);
        fixture.fill("6", "0.1", "100");
        fixture.press();
        REQUIRE(fixture.shown() == "$177.15609999999998");
        // The focus goes elsewhere because inkOf counts every pixel that is not background, and a
        // focus mark would be among them.
        SetFocus(fixture.control("A"));
        const Ink ink = inkOf(box);
        // Gives the next check its meaning: a blank box has no ink at its edge either.
        CHECK(ink.drawn > 20);
        CHECK(ink.atEdge == 0);
        // WM_SETFONT does not hand over ownership of the font, so the box lets go of it before it
        // is deleted.
        SendMessageW(box, WM_SETFONT, 0, FALSE);
        DeleteObject(large);
    }
}

TEST_CASE("the longest line is never cut at the box's edge; Copy and screen readers get it whole")
{
    const std::wstring longest = L"$-1.5000000000006357e-300";
    Fixture fixture;
    // 1 - 0.999 is about 0.001, whose 100th power is about 1e-300; times -1.5 this gives a sign,
    // 17 digits and a three-digit exponent.
    fixture.fill("100", "-0.999", "-1.5");
    fixture.press();
    REQUIRE(fixture.shown() == runtime::toUtf8(longest));
    HWND box = fixture.control("Picture1");
    SetFocus(fixture.control("A"));
    const Ink ink = inkOf(box);
    CHECK(ink.drawn > 20);
    CHECK(ink.atEdge == 0);

    const auto read = gui::accessible(box);
    REQUIRE(read.has_value());
    CHECK(read->value == runtime::toUtf8(longest));
    gui::setClipboardText(L"what was there");
    SetFocus(box);
    gui::keys({ VK_CONTROL }, 'C');
    REQUIRE(gui::settle());
    CHECK(gui::clipboardText() == longest);
}

TEST_CASE("with the output box empty Ctrl+C keeps the clipboard as it was")
{
    Fixture fixture;
    // With "05" in the first field the press leaves the box empty, which the REQUIRE confirms
    // before the copy is tried.
    fixture.fill("05", "0.1", "100");
    fixture.press();
    REQUIRE(fixture.shown() == "");
    gui::setClipboardText(L"what was there");
    SetFocus(fixture.control("Picture1"));
    gui::keys({ VK_CONTROL }, 'C');
    REQUIRE(gui::settle());
    CHECK(gui::clipboardText() == std::wstring(L"what was there"));
}

namespace {

// What a context menu offered when it opened; its first item is then chosen
// from the keyboard.
struct MenuSeen
{
    // Also tells the test that the menu has been read: it waits until this is no longer empty.
    Texts items;
    std::vector<bool> enabled;
    POINT at {};
};

// Points to a local of the running test case, which clears it before that local goes away.
MenuSeen* menuSeen = nullptr;

void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    // The timer is left running, so the search is repeated until the menu shows.
    if (!popup || !IsWindowVisible(popup))
        return;
    // Stopped before the reading, so that the items are recorded and the keys sent only once.
    KillTimer(nullptr, timer);
    RECT place;
    GetWindowRect(popup, &place);
    menuSeen->at = { place.left, place.top };
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t caption[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), caption, 32, MF_BYPOSITION);
        menuSeen->items.push_back(runtime::toUtf8(caption));
        menuSeen->enabled.push_back(!(GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION)
            & (MF_GRAYED | MF_DISABLED)));
    }
    // Down goes to the first item and Enter chooses it; both are only queued here, for the menu's
    // own loop to take after this returns.
    gui::keys({}, VK_DOWN);
    gui::keys({}, VK_RETURN);
}

} // namespace

TEST_CASE("the output box's context menu offers Copy, from the mouse and the keyboard")
{
    struct Row
    {
        std::string name;
        std::string years;
        // 0 means no key: the row sends the right click's message instead.
        WORD key;
        bool shift;
        bool enabled;
        std::wstring clipboardAfter;
    };
    const Row rows[] = {
        { "Shift+F10 after a press: Copy copies", "1", VK_F10, true, true, L"$110" },
        { "Menu key after a press: Copy copies", "2", VK_APPS, false, true, L"$121" },
        { "Shift+F10 with the box empty: Copy disabled", "05", VK_F10, true, false,
            L"what was there" },
        { "right click with the box empty: Copy disabled", "05", 0, false, false,
            L"what was there" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        fixture.fill(row.years, "0.1", "100");
        fixture.press();
        gui::setClipboardText(L"what was there");
        HWND box = fixture.control("Picture1");
        SetFocus(box);
        MenuSeen seen;
        menuSeen = &seen;
        // Has to be running before the menu opens, because the menu's loop then holds the thread;
        // that loop still dispatches timer messages.
        SetTimer(nullptr, 0, 10, &readOpenMenu);
        if (row.key) {
            gui::keys(row.shift ? std::initializer_list<WORD> { VK_SHIFT }
                                : std::initializer_list<WORD> {},
                row.key);
        } else {
            RECT place;
            GetWindowRect(box, &place);
            // A mouse's WM_CONTEXTMENU carries a screen point, here 5 pixels in from the box's
            // corner; one from the keyboard carries -1.
            SendMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box),
                MAKELPARAM(place.left + 5, place.top + 5));
        }
        REQUIRE(gui::pumpUntil([&] { return !seen.items.empty(); }));
        // The items can be known while Down and Enter are still queued; the clipboard is read only
        // once they have been handled.
        REQUIRE(gui::settle());
        CHECK(seen.items == Texts { "Copy" });
        // Opened from the keyboard, it stands at the box's top left corner.
        if (row.key) {
            POINT corner {};
            ClientToScreen(box, &corner);
            CHECK(seen.at.x == corner.x);
            CHECK(seen.at.y == corner.y);
        }
        CHECK(seen.enabled == std::vector<bool> { row.enabled });
        CHECK(gui::clipboardText() == row.clipboardAfter);
        menuSeen = nullptr;
    }
}

TEST_SUITE_END();

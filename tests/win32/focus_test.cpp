// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard goes: message boxes owned by the window that was active,
// and each form giving the focus back to the control that had it.
#include "tests/win32/fixture.h"
#include "tests/win32/imports.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

TEST_SUITE_BEGIN("focus");

namespace {

// The centre of `box` is the centre of `owner`, to the pixel that halving
// rounds away.
bool centredOn(const RECT& box, const RECT& owner)
{
    const auto within = [](long a, long b) { return std::labs(a - b) <= 1; };
    return within(box.left + box.right, owner.left + owner.right)
        && within(box.top + box.bottom, owner.top + owner.bottom);
}

// Characters typed on the keyboard, each a key press.
void type(const std::string& characters)
{
    for (char character : characters)
        gui::keys({}, static_cast<WORD>(VkKeyScanW(static_cast<wchar_t>(character)) & 0xFF));
    REQUIRE(gui::settle());
}

// Waits a while for `window` to be active with the focus on `focus`, then
// checks both.
void checkActiveWithFocus(HWND window, HWND focus)
{
    gui::pumpUntil([&] { return GetActiveWindow() == window && GetFocus() == focus; },
        std::chrono::seconds(5));
    CHECK(GetActiveWindow() == window);
    CHECK(GetFocus() == focus);
}

} // namespace

TEST_CASE("after each box the window and the control that had the focus have it again")
{
    struct Row
    {
        std::string name;
        std::string years;
        std::string rate;
        std::string amount;
        Texts boxes;
    };
    const Row rows[] = {
        { "three warnings", "", "", "",
            { calc::amountWarning.titled(), calc::yearWarning.titled(),
                calc::rateWarning.titled() } },
        { "the overflow error", "7", "2", "1e300",
            { "Quomira100: Run-time error '6':\n\nOverflow" } },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        fixture.fill(row.years, row.rate, row.amount);
        // Pressed from the keyboard, as a user without a mouse presses it.
        HWND button = fixture.control("Command1");
        SetFocus(button);
        gui::key(VK_SPACE);
        REQUIRE(fixture.catcher.seen() == row.boxes);
        for (const auto& box : fixture.catcher.boxes) {
            CHECK(box.owner == fixture.hwnd());
            CHECK(box.othersDisabled);
            CHECK(box.aboveRaisedOwner);
            CAPTURE(box.place);
            CAPTURE(box.ownerPlace);
            CHECK(centredOn(box.place, box.ownerPlace));
        }
        checkActiveWithFocus(fixture.hwnd(), button);
        // The next key reaches the button again: another press.
        gui::key(VK_SPACE);
        CHECK(fixture.catcher.boxes.size() > row.boxes.size());
        checkActiveWithFocus(fixture.hwnd(), button);
    }
}

TEST_CASE("a press, a menu command or a close sent while a box is open runs nothing")
{
    // As an automation client sends them: the button's own click, the menu
    // item's command and the frame's close, each to a window under the box.
    Fixture fixture;
    HWND main = fixture.hwnd();
    HWND button = fixture.control("Command1");
    bool sent = false;
    fixture.catcher.whileOpen = [&] {
        if (std::exchange(sent, true))
            return;
        SendMessageW(button, BM_CLICK, 0, 0);
        HMENU menu = GetMenu(main);
        PostMessageW(main, WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, 1), 0), 0);
        PostMessageW(main, WM_CLOSE, 0, 0);
    };
    fixture.press();
    gui::pump();
    // One press: its three warnings, no more, and nothing else ran.
    CHECK(fixture.catcher.seen()
        == Texts {
            calc::amountWarning.titled(), calc::yearWarning.titled(), calc::rateWarning.titled() });
    CHECK(fixture.form.about() == nullptr);
    REQUIRE(IsWindow(main));
    CHECK(IsWindowVisible(main));
    CHECK(IsWindowEnabled(main));
    checkActiveWithFocus(main, button);
}

TEST_CASE("after a box over a field, typed keys reach that field")
{
    Fixture fixture;
    fixture.fill("1", "0.1", "100");
    HWND amount = fixture.control("A");
    SetFocus(amount);
    SendMessageW(amount, EM_SETSEL, 3, 3);
    fixture.boxes.msgBox(
        calc::amountWarning.prompt, runtime::MessageBoxes::OkOnly, calc::amountWarning.title);
    REQUIRE(fixture.catcher.boxes.size() == 1);
    CHECK(fixture.catcher.boxes.front().owner == fixture.hwnd());
    checkActiveWithFocus(fixture.hwnd(), amount);
    type("7");
    CHECK(text(amount) == "1007");
}

TEST_CASE("after the System Info box the About dialog is active again and its keys work")
{
    Fixture fixture;
    fixture.choose("About");
    HWND about = aboutDialog();
    HWND ok = fixture.aboutControl("cmdOK");
    checkActiveWithFocus(about, ok);
    // The access key clicks System Info, which so takes the focus.
    gui::keys({ VK_MENU }, 'S');
    REQUIRE(gui::settle());
    REQUIRE(fixture.catcher.seen() == Texts { sysInfoUnavailableBox() });
    const auto& box = fixture.catcher.boxes.front();
    CHECK(box.owner == about);
    CHECK(box.othersDisabled);
    CHECK(box.aboveRaisedOwner);
    CAPTURE(box.place);
    CAPTURE(box.ownerPlace);
    CHECK(centredOn(box.place, box.ownerPlace));
    HWND sysInfo = fixture.aboutControl("cmdSysInfo");
    REQUIRE(text(sysInfo) == "&System Info...");
    checkActiveWithFocus(about, sysInfo);
    // Space and Enter press the focused button again; Escape then closes.
    gui::key(VK_SPACE);
    CHECK(fixture.catcher.boxes.size() == 2);
    checkActiveWithFocus(about, sysInfo);
    gui::key(VK_RETURN);
    CHECK(fixture.catcher.boxes.size() == 3);
    checkActiveWithFocus(about, sysInfo);
    gui::key(VK_ESCAPE);
    CHECK_FALSE(IsWindowVisible(about));
    CHECK(IsWindowEnabled(fixture.hwnd()));
}

namespace {

// A window of another thread of this process, in the foreground: the program
// is in the background while it stands there.
class ForeignWindow
{
public:
    ForeignWindow()
    {
        thread_ = std::thread([this] {
            window_ = CreateWindowExW(0, L"Static", L"another program", WS_POPUP | WS_VISIBLE, 600,
                500, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetForegroundWindow(window_);
            threadId_ = GetCurrentThreadId();
            ready_ = true;
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0)
                DispatchMessageW(&message);
            DestroyWindow(window_);
        });
        while (!ready_)
            std::this_thread::yield();
    }
    ~ForeignWindow()
    {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND window() const { return window_; }

private:
    std::atomic<bool> ready_ = false;
    std::atomic<DWORD> threadId_ = 0;
    HWND window_ = nullptr;
    std::thread thread_;
};

} // namespace

namespace {

// The owner and the style of each box the program asks the system for: Wine
// brings every new box to the foreground and shows no trace of the style, so
// the call itself is read.
class MessageBoxCalls
{
public:
    struct Call
    {
        HWND owner;
        UINT style;
    };
    MessageBoxCalls()
    {
        current() = this;
        original_ = patchImport("user32.dll", "MessageBoxW", reinterpret_cast<void*>(&record));
    }
    ~MessageBoxCalls()
    {
        patchImport("user32.dll", "MessageBoxW", original_);
        current() = nullptr;
    }
    MessageBoxCalls(const MessageBoxCalls&) = delete;
    MessageBoxCalls& operator=(const MessageBoxCalls&) = delete;

    bool hooked() const { return original_ != nullptr; }
    std::vector<Call> calls;

private:
    static MessageBoxCalls*& current()
    {
        static MessageBoxCalls* calls = nullptr;
        return calls;
    }
    static int WINAPI record(HWND owner, const wchar_t* text, const wchar_t* title, UINT style)
    {
        current()->calls.push_back({ owner, style });
        return reinterpret_cast<int(WINAPI*)(HWND, const wchar_t*, const wchar_t*, UINT)>(
            current()->original_)(owner, text, title, style);
    }
    void* original_ = nullptr;
};

} // namespace

TEST_CASE("a box raised while the program is in the background comes to the foreground")
{
    Fixture fixture;
    MessageBoxCalls system;
    REQUIRE(system.hooked());
    ForeignWindow other;
    REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == other.window(); }));
    fixture.boxes.msgBox(
        calc::amountWarning.prompt, runtime::MessageBoxes::OkOnly, calc::amountWarning.title);
    REQUIRE(fixture.catcher.boxes.size() == 1);
    CHECK(fixture.catcher.boxes.front().foreground);
    // Owned by the form that was active last, modal to the program, and
    // asked to the foreground.
    CHECK(fixture.catcher.boxes.front().owner == fixture.hwnd());
    REQUIRE(system.calls.size() == 1);
    CHECK(system.calls.front().owner == fixture.hwnd());
    CHECK((system.calls.front().style & MB_MODEMASK) == MB_APPLMODAL);
    CHECK((system.calls.front().style & MB_SETFOREGROUND) != 0);
}

TEST_CASE("each form gives the focus back to the control that had it")
{
    struct Row
    {
        std::string name;
        std::string focus;
        bool aboutOpen;
        std::string away; // minimise, or the About dialog opened and closed
    };
    const Row rows[] = {
        { "minimised and restored, the focus in the amount field", "A", false, "minimise" },
        { "minimised and restored, the focus on the button", "Command1", false, "minimise" },
        { "minimised and restored with the About dialog open", "R", true, "minimise" },
        { "About opened and closed with OK", "A", false, "about" },
        { "About opened and closed with OK, the focus in the output box", "Picture1", false,
            "about" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        fixture.fill("1", "0.1", "100");
        if (row.aboutOpen) {
            fixture.choose("About");
            REQUIRE(gui::pumpUntil([&] { return GetActiveWindow() == aboutDialog(); }));
            SetActiveWindow(fixture.hwnd());
        }
        HWND control = fixture.control(row.focus);
        SetFocus(control);
        SendMessageW(control, EM_SETSEL, 3, 3); // the caret at the end of "100"
        checkActiveWithFocus(fixture.hwnd(), control);
        if (row.away == "minimise") {
            SendMessageW(fixture.hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            REQUIRE(gui::pumpUntil([&] { return IsIconic(fixture.hwnd()) != FALSE; }));
            SendMessageW(fixture.hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
            REQUIRE(gui::pumpUntil([&] { return !IsIconic(fixture.hwnd()); }));
        } else {
            fixture.choose("About");
            HWND about = aboutDialog();
            REQUIRE(gui::pumpUntil([&] { return GetActiveWindow() == about; }));
            gui::key(VK_RETURN);
            REQUIRE_FALSE(IsWindowVisible(about));
        }
        checkActiveWithFocus(fixture.hwnd(), control);
        if (row.focus == "A") {
            type("2");
            CHECK(text(control) == "1002");
        }
    }
}

TEST_SUITE_END();

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the native controls, driven as a user drives it.
#include "app/form1_layout.h"
#include "runtime/forms/form_rules.h"
#include "runtime/win32/dpi.h"
#include "tests/win32/fixture.h"
#include "tests/win32/font_count.h"

#include <cctype>

// Checks the main window and its controls against the description in form1::form, and against
// expected texts for presses, warnings and errors. Most cases build a Fixture of their own, act on
// it through window messages, keys or its helpers, and read the result back from the native
// windows, so no case relies on what another left behind. One case instead runs the whole program
// through startProgram, steered by a timer. The system callbacks here take no argument of the
// test's own, so they share the file-level variables heard and closeFromFrame, which a case must
// set before its callback can run.
TEST_SUITE_BEGIN("Form1");

TEST_CASE("controls stand as tabled at the window's DPI")
{
    // The window class that stands for each kind of control.
    const auto windowClass = [](runtime::ControlKind kind) -> std::string {
        switch (kind) {
        case runtime::ControlKind::TextBox:
            return "Edit";
        case runtime::ControlKind::CommandButton:
            return "Button";
        case runtime::ControlKind::Label:
        case runtime::ControlKind::PictureBox:
        case runtime::ControlKind::Image:
            return "Static";
        }
        // Reached only by a kind the switch does not list. The text is no class name of these
        // controls, so the class check fails for such a control and shows that its kind needs a
        // case here.
        return "(none)";
    };
    Fixture fixture;
    const int dpi = expectedDpi();
    // The expected places are computed for this DPI. Were the window at another one, every
    // comparison below would fail for that one reason, so the case stops here.
    REQUIRE(runtime::win32::dpiOf(fixture.hwnd()) == dpi);
    RECT client;
    GetClientRect(fixture.hwnd(), &client);
    CHECK(client == clientRect(form1::form, dpi));
    for (const runtime::ControlDef& def : form1::form.controls) {
        CAPTURE(std::string(def.name));
        HWND control = fixture.control(def.name);
        CHECK(placeInParent(control) == tabled(form1::form, def.name, dpi));
        CHECK(gui::className(control) == windowClass(def.kind));
        CHECK(text(control) == def.caption);
        CHECK(GetParent(control) == fixture.hwnd());
    }
}

// The awareness value is the same for version 1 and version 2 of the per-monitor context, so the
// check accepts either.
TEST_CASE("the program is drawn at each monitor's own DPI")
{
    // Declared in its manifest, which this test carries too.
    CHECK(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext())
        == DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_CASE("the controls come from common controls 6, in the system's visual style")
{
    // The manifest binds the program to the side-by-side assembly of version
    // 6 of the controls library; without it the system's version 5 answers.
    // (Wine's version 6 reports 5.81 from DllGetVersion, so its assembly is
    // what the test looks at.)
    ACTCTX_SECTION_KEYED_DATA redirected {};
    // The size has to be filled in before the call, which uses it to tell the layout of the
    // structure.
    redirected.cbSize = sizeof redirected;
    // Succeeds only if the active activation context redirects this DLL name. With flags of 0 no
    // context handle is handed back, so there is nothing to release afterwards.
    CHECK(FindActCtxSectionStringW(
        0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &redirected));
    // Loading by the bare name goes through the same redirection, so the path of the module that
    // comes back tells which assembly was really bound.
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    REQUIRE(controls);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::string file = runtime::toUtf8(path);
    // Paths on Windows may come in any mix of cases, and the text searched for below is in lower
    // case. That text ends at "6.", so any minor version of 6 matches.
    std::transform(file.begin(), file.end(), file.begin(),
        [](char c) { return static_cast<char>(tolower(c)); });
    CAPTURE(file);
    CHECK(file.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos);
    FreeLibrary(controls);
}

// The larger DPI comes first and then the smaller, so places must both grow and shrink. Places
// worked out from the current ones rather than from the description could drift on the way.
TEST_CASE("a change of DPI places every control anew")
{
    Fixture fixture;
    const auto placeAt = [&](int dpi) {
        // The window's present frame is handed back as the suggested one, so the DPI is all that
        // changes. Both halves of the message's first parameter carry it, one for each axis.
        RECT frame;
        GetWindowRect(fixture.hwnd(), &frame);
        SendMessageW(
            fixture.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    };
    for (int dpi : { 144, 96 }) {
        CAPTURE(dpi);
        placeAt(dpi);
        for (const char* name : { "A", "Command1", "Picture1" })
            CHECK(placeInParent(fixture.control(name)) == tabled(form1::form, name, dpi));
    }
}

TEST_CASE("a change of DPI takes the frame the system suggests and releases the old font")
{
    Fixture fixture;
    const auto fontOf = [&](const char* name) {
        return reinterpret_cast<HFONT>(SendMessageW(fixture.control(name), WM_GETFONT, 0, 0));
    };
    // Counting begins after the fixture has made its window, so the font already in use is not in
    // the count. Deleting it in the first round takes nothing out of the set, and the new font
    // alone makes the count 1. Being declared later, the counter is also destroyed first, which
    // puts the imports back before the window goes.
    FontCount fonts;
    REQUIRE(fonts.hooked());
    HFONT before = fontOf("Y");
    REQUIRE(GetObjectType(before) == OBJ_FONT);
    // Each DPI differs from the one before it, so every message is a real change. 96 comes twice,
    // to be reached from above both times.
    for (int dpi : { 144, 96, 120, 96 }) {
        CAPTURE(dpi);
        RECT frame;
        // The present corner is the base of the suggestion, which lies 40 pixels right and 30 down
        // from it and measures 5 by 2 inches at the new DPI: 720 x 288 pixels at 144, 480 x 192 at
        // 96.
        GetWindowRect(fixture.hwnd(), &frame);
        // Elsewhere and of another size, as on another monitor.
        const RECT suggested { frame.left + 40, frame.top + 30, frame.left + 40 + 5 * dpi,
            frame.top + 30 + 2 * dpi };
        SendMessageW(fixture.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
            reinterpret_cast<LPARAM>(&suggested));
        // The same variable now receives the frame the window really took, to be held against the
        // suggestion.
        GetWindowRect(fixture.hwnd(), &frame);
        CHECK(frame == suggested);
        HFONT after = fontOf("Y");
        CHECK(GetObjectType(after) == OBJ_FONT);
        // GetObjectType answers 0 for a handle that no longer names an object, so this shows that
        // the previous round's font was deleted.
        CHECK(GetObjectType(before) == 0);
        for (const char* name : { "Label1", "R", "Picture1", "Command1", "Label4" })
            CHECK(fontOf(name) == after);
        // The font in use, and no other: every trial size was deleted too.
        CHECK(fonts.live() == 1);
        // The font now in use is the one the next round must find deleted.
        before = after;
    }
}

TEST_CASE("resizing the window moves no control")
{
    Fixture fixture;
    // Places are kept in sibling order, without names, so the second walk has to meet the same
    // windows in the same order.
    std::vector<RECT> before;
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        before.push_back(placeInParent(control));
    SetWindowPos(fixture.hwnd(), nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
    gui::pump();
    RECT frame;
    GetWindowRect(fixture.hwnd(), &frame);
    // Had the new size not been taken, unmoved controls would prove nothing.
    REQUIRE(frame.right - frame.left == 800);
    std::size_t index = 0;
    // at() throws if this walk meets more windows than the first one recorded, instead of reading
    // past the end.
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        CHECK(placeInParent(control) == before.at(index++));
}

TEST_CASE("window, fields, button and menu bar as tabled")
{
    Fixture fixture;
    CHECK(text(fixture.hwnd()) == std::string(form1::form.caption));
    const LONG style = GetWindowLongW(fixture.hwnd(), GWL_STYLE);
    CHECK((style & WS_THICKFRAME) != 0);
    CHECK((style & WS_MINIMIZEBOX) != 0);
    CHECK((style & WS_SYSMENU) != 0);
    CHECK((style & WS_MAXIMIZEBOX) == 0);

    for (const char* name : { "Y", "R", "A" }) {
        CAPTURE(std::string(name));
        HWND field = fixture.control(name);
        CHECK((GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE) == 0);
        // No limit of its own: the largest a single-line edit control takes.
        CHECK(SendMessageW(field, EM_GETLIMITTEXT, 0, 0) >= 0x7FFFFFFE);
    }
    HWND button = fixture.control("Command1");
    CHECK((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON);
    // A window with a default button answers this message with DC_HASDEFID in the high word, so
    // any other answer means that Enter has no button to press.
    CHECK(HIWORD(SendMessageW(fixture.hwnd(), DM_GETDEFID, 0, 0)) != DC_HASDEFID);

    // Two top-level commands with nothing below them.
    HMENU menu = GetMenu(fixture.hwnd());
    REQUIRE(menu);
    const int items = static_cast<int>(form1::form.menu.size());
    REQUIRE(GetMenuItemCount(menu) == items);
    Texts captions, described;
    for (const runtime::MenuCommandDef& item : form1::form.menu)
        described.emplace_back(item.caption);
    // Items are read by position, so the order of the menu is compared as well as its texts. The
    // buffer holds 31 characters and the closing null; a longer caption would be cut and fail the
    // comparison. A null submenu means that the item opens nothing.
    for (int item = 0; item < items; ++item) {
        wchar_t caption[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), caption, 32, MF_BYPOSITION);
        captions.push_back(runtime::toUtf8(caption));
        CHECK(GetSubMenu(menu, item) == nullptr);
    }
    CHECK(captions == described);
}

TEST_CASE("starts empty with the focus in the years field")
{
    Fixture fixture;
    for (const char* name : { "Y", "R", "A", "Picture1" })
        CHECK(text(fixture.control(name)) == "");
    CHECK(GetFocus() == fixture.control("Y"));
    CHECK(fixture.catcher.boxes.empty());
}

TEST_CASE("Tab and Shift+Tab visit the fields, the output box and the button")
{
    Fixture fixture;
    const Texts order = tabOrderNames(form1::form);
    // The walk is expected to begin at the first control of the order, so the focus must already
    // be there.
    REQUIRE(GetFocus() == fixture.control(order.front()));
    CHECK(tabWalk(order, [&](std::string_view name) { return fixture.control(name); }, {})
        == walkedForward(order));
    CHECK(tabWalk(order, [&](std::string_view name) { return fixture.control(name); }, { VK_SHIFT })
        == walkedBackward(order));
}

TEST_CASE("each caption is made just before the control it names")
{
    // Windows names a control without a text of its own after the static
    // text that comes just before it.
    Fixture fixture;
    for (const runtime::ControlDef& label : form1::form.controls) {
        // Only a label that names another control has a neighbour to check.
        if (label.captionFor.empty())
            continue;
        CAPTURE(std::string(label.captionFor));
        CHECK(GetWindow(fixture.control(label.captionFor), GW_HWNDPREV)
            == fixture.control(label.name));
    }
    // The whole order as the description gives it, each window by its name.
    Texts expected;
    for (const runtime::ControlDef* def : runtime::creationOrder(form1::form))
        expected.emplace_back(def->name);
    Texts order;
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT)) {
        // Stays as it is for a child window that matches no described control, so that a stray
        // window shows up by this text in the failed comparison.
        std::string name = "(not in the description)";
        for (const std::string& each : expected)
            if (fixture.control(each) == control)
                name = each;
        order.push_back(name);
    }
    // Comparing the whole lists catches a window that is missing, added or out of place.
    CHECK(order == expected);
}

TEST_CASE("a press prints the line, warns and repairs in the system's message boxes")
{
    // One press of the button: the texts typed into the fields, the line then expected in the
    // output box, the message boxes in the order they appear, each with its title in front, and
    // the field texts afterwards in the order years, rate, amount.
    struct Row
    {
        std::string name;
        std::string years;
        std::string rate;
        std::string amount;
        std::string line;
        Texts boxes;
        Texts fieldsAfter;
    };
    const std::string amountWarning = calc::amountWarning.titled();
    const std::string yearWarning = calc::yearWarning.titled();
    const std::string rateWarning = calc::rateWarning.titled();
    // The amounts are compared digit for digit, rounding residue included: 100 at 0.1 over 6 years
    // is 177.1561 on paper but is expected as 177.15609999999998. Warnings come in the order
    // amount, years, rate, unlike the fields. Unreadable texts are replaced by 0, while numbers
    // out of range, such as 101 years, stay in their field. In the overflow row 1e300 times 3 to
    // the 7th, about 2.187e303, still fits a double, so that line is printed before the error.
    const Row rows[] = {
        { "year 1 is exactly 110", "1", "0.1", "100", "$110", {}, { "1", "0.1", "100" } },
        { "year 6 sums products", "6", "0.1", "100", "$177.15609999999998", {},
            { "6", "0.1", "100" } },
        { "year 7 from the chain", "7", "0.1", "100", "$194.87170999999998", {},
            { "7", "0.1", "100" } },
        { "year 100", "100", "0.05", "1000", "$131501.25784630346", {}, { "100", "0.05", "1000" } },
        { "year with a leading zero prints nothing", "05", "0.1", "100", "", {},
            { "05", "0.1", "100" } },
        { "all fields empty: three warnings, three zeros", "", "", "", "",
            { amountWarning, yearWarning, rateWarning }, { "0", "0", "0" } },
        { "amount of letters: warned, then 0", "1", "0.1", "lots", "$0", { amountWarning },
            { "1", "0.1", "0" } },
        { "year and rate out of range: both warned, in order", "101", "3", "100", "",
            { yearWarning, rateWarning }, { "101", "3", "100" } },
        { "overflow: the line before it stays, the error is reported", "7", "2", "1e300",
            "$2.1870000000000003e+303", { "Quomira100: Run-time error '6':\n\nOverflow" },
            { "7", "2", "1e300" } },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // A new window for each row, since a press leaves its line and its repaired fields behind.
        Fixture fixture;
        fixture.fill(row.years, row.rate, row.amount);
        fixture.press();
        CHECK(fixture.shown() == row.line);
        CHECK(fixture.catcher.seen() == row.boxes);
        for (const auto& box : fixture.catcher.boxes) {
            CHECK(box.buttons == Texts { "OK" });
            CHECK_FALSE(box.icon);
            CHECK(box.othersDisabled);
        }
        CHECK(Texts { text(fixture.control("Y")), text(fixture.control("R")),
                  text(fixture.control("A")) }
            == row.fieldsAfter);
        // The program goes on: the window is still there and takes input.
        CHECK(IsWindowVisible(fixture.hwnd()));
        // A modal message box disables its owner while it is open, so the window must have been
        // enabled again after the last one.
        CHECK(IsWindowEnabled(fixture.hwnd()));
    }
}

TEST_CASE("Enter and Escape in a field press nothing")
{
    Fixture fixture;
    // These values would print $110 if the button were pressed, so an output box that stays empty
    // shows that no key pressed it.
    fixture.fill("1", "0.1", "100");
    for (const char* name : { "Y", "R", "A" }) {
        CAPTURE(std::string(name));
        SetFocus(fixture.control(name));
        gui::key(VK_RETURN);
        gui::key(VK_ESCAPE);
        // The focus must not have moved, or the second key would have gone to another control than
        // the one being tried.
        REQUIRE(GetFocus() == fixture.control(name));
    }
    CHECK(fixture.shown() == "");
    CHECK(fixture.catcher.boxes.empty());
    // Nor after the focus has been on the button: it is no default button
    // once the focus has left it.
    SetFocus(fixture.control("A"));
    fixture.tabTo("Command1");
    fixture.tabTo("A", true);
    gui::key(VK_RETURN);
    CHECK(fixture.shown() == "");
    // The button itself does press.
    SetFocus(fixture.control("Command1"));
    // Space on the focused button does press it. The $110 also shows that the field values were
    // good all along, so the empty results above were no accident.
    gui::key(VK_SPACE);
    CHECK(fixture.shown() == "$110");
}

namespace {

// The accessibility events of this thread's windows that screen readers
// hear: each as the window and the event.
struct HeardEvent
{
    HWND window;
    DWORD event;
};
// Where hear() puts its events, or null while no case listens. It points at a vector local to the
// case, so it has to be cleared before that vector goes.
std::vector<HeardEvent>* heard = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    // Keeps events about a window's client area as a whole. Others, such as those of the caret,
    // carry a different object id and are dropped.
    if (heard && object == OBJID_CLIENT && child == CHILDID_SELF)
        heard->push_back({ window, event });
}

} // namespace

TEST_CASE("screen readers read the output box as read-only text named by its caption")
{
    Fixture fixture;
    HWND box = fixture.control("Picture1");
    const std::string caption =
        runtime::captionText(runtime::captionOf(form1::form, "Picture1")->caption);
    REQUIRE(caption == "Results");
    const auto before = gui::accessible(box);
    REQUIRE(before.has_value());
    CHECK(before->name == caption);
    CHECK(before->value == "");

    std::vector<HeardEvent> events;
    // Set before the hook exists, so that no event finds it null.
    heard = &events;
    // The range runs from name changes to value changes, both included. Out-of-context events are
    // queued and reach hear() only while this thread handles messages, hence the pumping below.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
        &hear, GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook);
    fixture.fill("3", "0.05", "1000");
    fixture.press();
    // Only waits for the event; the CHECK after the hook is removed decides whether it came.
    gui::pumpUntil([&] {
        return std::ranges::any_of(events, [&](const HeardEvent& each) {
            return each.window == box && each.event == EVENT_OBJECT_VALUECHANGE;
        });
    });
    // The hook goes first, then the pointer, so nothing can write to the vector after the case is
    // done with it.
    UnhookWinEvent(hook);
    heard = nullptr;
    CHECK(std::ranges::count_if(events, [&](const HeardEvent& each) {
        return each.window == box && each.event == EVENT_OBJECT_VALUECHANGE;
    }) >= 1);

    // As the system reads a read-only edit control after a caption with the
    // same texts.
    HWND label = CreateWindowExW(0, L"Static", runtime::toWide(caption).c_str(), WS_CHILD | SS_LEFT,
        0, 0, 10, 10, fixture.hwnd(), nullptr, nullptr, nullptr);
    // Made right after the label, so that the system takes the label's text as its name. Neither
    // has WS_VISIBLE, so they do not show on the form. The value is what the press gives: 1000
    // times 1.05 to the 3rd is 1157.625.
    HWND edit = CreateWindowExW(0, L"Edit", L"$1157.625", WS_CHILD | ES_READONLY, 0, 0, 10, 10,
        fixture.hwnd(), nullptr, nullptr, nullptr);
    // Read while both windows exist, since the name comes from the label; the copy is compared
    // after they are destroyed.
    const auto standard = gui::accessible(edit);
    DestroyWindow(edit);
    DestroyWindow(label);
    REQUIRE(standard.has_value());
    const auto read = gui::accessible(box);
    REQUIRE(read.has_value());
    CHECK(text(box) == "$1157.625");
    CHECK(read->name == caption);
    CHECK(read->value == "$1157.625");
    CHECK(read->role == ROLE_SYSTEM_TEXT);
    CHECK((read->state & STATE_SYSTEM_READONLY) != 0);
    CHECK(read->name == standard->name);
    CHECK(read->value == standard->value);
    CHECK(read->role == standard->role);
    // Of the states only the read-only bit is looked at: the reference edit is hidden, so its
    // other bits may differ from those of the visible box.
    CHECK((standard->state & STATE_SYSTEM_READONLY) != 0);
    // The fields are named after their captions.
    const auto years = gui::accessible(fixture.control("Y"));
    REQUIRE(years.has_value());
    CHECK(years->name == "# of Years (1-100)");
}

TEST_CASE("Exit with the About dialog open closes both windows and ends the program")
{
    Fixture fixture;
    fixture.choose("About");
    REQUIRE(shownForms() == Texts { "About Quomira100", std::string(form1::form.caption) });
    // Kept before Exit is chosen, because a closed dialog can no longer be looked up.
    HWND about = aboutDialog();
    fixture.choose("Exit");
    CHECK_FALSE(IsWindow(fixture.hwnd()));
    CHECK_FALSE(IsWindow(about));
    MSG quit;
    // Taking the quit message out of the queue both proves that the program asked to end and keeps
    // it from ending the message loop of a later case on this thread.
    REQUIRE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    CHECK(quit.wParam == 0);
}

namespace {

// Drives the running program from its own message loop: About first, then
// the main window's close box once the dialog shows; a program that has not
// ended after a while is ended with another status.
struct CloseFromFrame
{
    // Null until a tick of the timer finds the window.
    HWND main = nullptr;
    bool aboutChosen = false;
    bool closed = false;
    // Past this time the run is given up.
    std::chrono::steady_clock::time_point deadline;
};
CloseFromFrame closeFromFrame;

// Runs on each tick and takes at most one step, keeping its progress in closeFromFrame between
// ticks.
void CALLBACK driveRunningProgram(HWND, UINT, UINT_PTR, DWORD)
{
    CloseFromFrame& run = closeFromFrame;
    if (std::chrono::steady_clock::now() > run.deadline) {
        // Ends the loop with status 1, so a program that hangs fails the case's check for 0
        // instead of blocking the tests for good.
        PostQuitMessage(1);
        return;
    }
    if (!run.main)
        run.main = FindWindowW(runtime::win32::formClass, L"Quomira " QUOMIRA_DISPLAY_VERSION);
    // Early ticks may come before the window is there or visible, and later ones after the close
    // was asked for; both do nothing.
    if (!run.main || !IsWindowVisible(run.main) || run.closed)
        return;
    if (!run.aboutChosen) {
        HMENU menu = GetMenu(run.main);
        // Takes the id of the second menu item, at position 1, and posts it as a menu choice.
        // Posting lets this procedure return before the command is handled, so it is not held up
        // by whatever the command opens.
        PostMessageW(run.main, WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, 1), 0), 0);
        run.aboutChosen = true;
    } else if (aboutDialog() && IsWindowVisible(aboutDialog())) {
        // The command the frame's close box gives, sent only once the dialog is visible, so that
        // the main window really closes over an open dialog.
        PostMessageW(run.main, WM_SYSCOMMAND, SC_CLOSE, 0);
        run.closed = true;
    }
}

} // namespace

TEST_CASE("closing the main window from its frame ends the program, the About dialog with it")
{
    gui::MessageBoxCatcher catcher;
    // These objects are declared before the project that refers to them, so they outlive it and
    // the run.
    MemoryRegistry registry;
    RecordingShell shell;
    const runtime::ProjectDescription project {
        .app = testApp,
        .executableName = "Quomira100",
        .icon = "quomira100",
        .registry = registry,
        .shell = shell,
        .startupForm =
            [](const runtime::Services& services) -> std::unique_ptr<runtime::StartupForm> {
            return std::make_unique<app::Form1>(services);
        },
    };
    // Starts from a clean state, as the variable outlives the case.
    closeFromFrame = {};
    closeFromFrame.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A timer without a window posts its messages to this thread, so the callback runs only once
    // the program's own loop dispatches them. The system picks the id, which is needed to stop it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &driveRunningProgram);
    const int status = runtime::win32::startProgram(project);
    KillTimer(nullptr, timer);
    CHECK(status == 0);
    // Shows that the end came by way of the close box, not merely that the program stopped with
    // status 0.
    CHECK(closeFromFrame.closed);
    CHECK(shownForms().empty());
    CHECK(catcher.boxes.empty());
}

namespace {

// The colours of the screen over `area`, a rectangle of `window`'s client area.
std::vector<COLORREF> onScreen(HWND window, RECT area)
{
    // Treats the rectangle as two points and turns them into screen coordinates. The area is a
    // copy, so the caller's stays in client coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    // Reads the screen itself rather than the window's own drawing, so the result is what
    // overlapping siblings finally leave visible.
    HDC screen = GetDC(nullptr);
    std::vector<COLORREF> colours;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            colours.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return colours;
}

} // namespace

TEST_CASE("captions lie beneath the controls that stand over them, borders and all")
{
    // Each caption overlaps the control it ends at by a pixel ("Results" the
    // output box's top edge, the others the fields' left edges): there the
    // control must look as it does with the caption gone, when first shown
    // and after the caption is drawn again.
    Fixture fixture;
    gui::pump();
    for (const char* name : { "Label1", "Label2", "Label3", "Label4" }) {
        CAPTURE(std::string(name));
        HWND label = fixture.control(name);
        const runtime::ControlDef& def = runtime::controlNamed(form1::form, name);
        HWND control = fixture.control(def.captionFor);
        RECT shared;
        const RECT labelPlace = placeInParent(label);
        const RECT controlPlace = placeInParent(control);
        // Without an overlap there would be no pixels, and empty lists would compare as equal.
        REQUIRE(IntersectRect(&shared, &labelPlace, &controlPlace));
        const std::vector<COLORREF> shown = onScreen(fixture.hwnd(), shared);
        // Paints the label at once, last of all, which is when it would spoil the control's edge
        // if it were not clipped beneath it.
        RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        gui::pump();
        const std::vector<COLORREF> redrawn = onScreen(fixture.hwnd(), shared);
        ShowWindow(label, SW_HIDE);
        // The border belongs to the control's frame, so RDW_FRAME is needed for the edge to be
        // drawn afresh once the label is hidden.
        RedrawWindow(
            control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        gui::pump();
        const std::vector<COLORREF> without = onScreen(fixture.hwnd(), shared);
        // Shown again so that the next caption is tested on the complete form.
        ShowWindow(label, SW_SHOW);
        // A pixel that cannot be read gives CLR_INVALID, and lists full of those would match.
        // Checking this one list is enough, as an unreadable pixel in another would then differ
        // from it.
        REQUIRE(std::ranges::count(without, CLR_INVALID) == 0);
        CHECK(shown == without);
        CHECK(redrawn == without);
    }
}

TEST_CASE("a control the form lacks or a command left unbound is a FormError that names it")
{
    // A fault is a call that must throw, and said is the whole message expected of it.
    struct Row
    {
        std::string name;
        std::function<void(Fixture&)> fault;
        std::string said;
    };
    // Gives every described command but left a handler that does nothing, plus one for added if
    // there is such a name. So a form made with the result has just the one fault under test.
    const auto bindingsBut = [](std::string_view left, std::string_view added) {
        runtime::FormEvents events;
        for (std::string_view command : runtime::describedCommands(form1::form))
            if (command != left)
                events.commands.push_back({ command, [] {} });
        if (!added.empty())
            events.commands.push_back({ added, [] {} });
        return events;
    };
    const Row rows[] = {
        { "no control of that name", [](Fixture& fixture) { fixture.control("no such control"); },
            "the form Form1 has no control named \"no such control\"" },
        { "a control of another kind",
            [](Fixture& fixture) { fixture.window().textBox("Command1"); },
            "the form Form1 has no text box control named \"Command1\"" },
        { "the caption of a field, which is no label",
            [](Fixture& fixture) { fixture.window().caption("Y"); },
            "the form Form1 has no label control named \"Y\"" },
        { "a described command without its handler",
            [&](Fixture& fixture) { fixture.forms.create(form1::form, bindingsBut("About", "")); },
            "the form Form1 has no handler for its command \"About\"" },
        { "a handler of a command the form does not describe",
            [&](Fixture& fixture) {
                fixture.forms.create(form1::form, bindingsBut("", "no such command"));
            },
            "the form Form1 has a handler for \"no such command\", which it describes no command "
            "of" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        Fixture fixture;
        // Both the type and the full text must match.
        CHECK_THROWS_WITH_AS(row.fault(fixture), row.said.c_str(), runtime::FormError);
        // No window is left of a form that was refused.
        CHECK(shownForms() == Texts { std::string(form1::form.caption) });
    }
}

TEST_SUITE_END();

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/win32/form1.h"
#include "runtime/win32/image.h"
#include "runtime/win32/message_box.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell.h"
#include "tests/win32/gui.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <doctest/doctest.h>
#include <string>
#include <vector>

using gui::placeInParent;
using gui::text;
using Texts = std::vector<std::string>;

namespace doctest {
// Doctest looks for this specialisation when a check on a list of texts fails. Each text is put in
// quotes, so an empty one still shows: a list of "1" and "" prints as { "1" "" }, and an empty
// list as { }.
template <> struct StringMaker<std::vector<std::string>>
{
    static String convert(const std::vector<std::string>& texts)
    {
        std::string shown = "{";
        for (const std::string& text : texts)
            shown += " \"" + text + "\"";
        // doctest::String copies the characters, so it may outlive the temporary string it is made
        // from.
        return (shown + " }").c_str();
    }
};
} // namespace doctest

// Compared and shown by the checks, found beside the type.
static bool operator==(const RECT& a, const RECT& b)
{
    // RECT is a plain Windows structure without a comparison of its own, so the four edges are
    // compared one by one.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Prints place and size rather than the four edges, in the order of the arguments of rect():
// rect(128, 8, 49, 19) shows as "128,8 49x19", so a failed check can be held against the tables
// directly.
static doctest::String toString(const RECT& rect)
{
    return (std::to_string(rect.left) + "," + std::to_string(rect.top) + " "
        + std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top))
        .c_str();
}

namespace {

// The About dialog's checks expect this name as its title and these numbers as "Version 1.0.0";
// change them together.
constexpr runtime::AppObject testApp { "Quomira100", 1, 0, 0 };

// The DPI the windows are drawn at in this run: the system's own, which the
// test script sets through Wine's registry.
int expectedDpi()
{
    // The tables below have columns for 96 and 144 only, and a value other than 144 selects the
    // one for 96. Text that is no number gives 0.
    const char* dpi = std::getenv("QUOMIRA_EXPECT_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

// Turns place and size into the edges that RECT holds, right and bottom being just outside the
// area: rect(128, 8, 49, 19) has right 177 and bottom 27.
RECT rect(int left, int top, int width, int height)
{
    return { left, top, left + width, top + height };
}

// The windows of this thread that are forms and shown, by caption.
Texts shownForms()
{
    Texts shown;
    // A lambda passed as a Windows callback can capture nothing, so the list travels through the
    // LPARAM as a pointer. The call returns only when the enumeration is over, so a local list is
    // enough.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (runtime::win32::isFormWindow(window) && IsWindowVisible(window))
                reinterpret_cast<Texts*>(found)->push_back(text(window));
            // TRUE keeps the enumeration going; FALSE would stop it at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    // The windows come in an order that depends on which is in front. Sorted, they can be compared
    // with a fixed list, "About Quomira100" before "Quomira 1.00".
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Tells the dialog from the main window by its having an owner. Visibility is not asked for, so a
// dialog that is hidden but still exists is found too. The result is null if there is none.
HWND aboutDialog()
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

// The dialog's controls in the order they are made: cmdOK, cmdSysInfo, then
// the labels by tab index, then the picture.
constexpr int lblTitle = 3;
constexpr int lblVersion = 4;

// Steps through the siblings from the first child, which has index 0: index 3 takes three steps.
// Gives null when the form has fewer children. The index constants hold only as long as the dialog
// makes its controls in the same order.
HWND child(HWND form, int index)
{
    HWND control = GetWindow(form, GW_CHILD);
    while (control && index-- > 0)
        control = GetWindow(control, GW_HWNDNEXT);
    return control;
}

// The main window as at start, shown, with the system's message boxes, which
// the catcher closes, an in-memory registry and a shell that starts nothing.
struct Fixture
{
    // Members are built from top to bottom and destroyed in reverse. The form takes the boxes,
    // registry and shell, so it must stay below them; it is then the first to go, while they still
    // exist.
    gui::MessageBoxCatcher catcher;
    runtime::win32::SystemMessageBoxes boxes { "Quomira100" };
    MemoryRegistry registry;
    RecordingShell shell;
    win32::Form1 form { runtime::Services { testApp, boxes, registry, shell } };

    Fixture()
    {
        // The form object exists by now, since members are built before this body runs. Its window
        // is shown only after the thread has been started.
        runtime::win32::startThread();
        form.window().show(true);
        // Key strokes go to the window in the foreground, so a test may not begin before this one
        // is there. If it does not get there, REQUIRE ends the test case.
        REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == hwnd(); }));
    }
    ~Fixture()
    {
        // What is still queued is handled first, while the form exists. A WM_QUIT left over is
        // then taken out, because the test cases share the thread and its queue, and it would end
        // the message loop of a later one.
        gui::pump();
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    HWND hwnd() { return form.window().hwnd(); }
    HWND control(const char* name) { return form.window().control(name); }

    // The order is years, rate, amount, as in the rows of the tests. The texts are put into the
    // fields whole, not typed.
    void fill(const std::string& years, const std::string& rate, const std::string& amount)
    {
        gui::setText(control("Y"), years);
        gui::setText(control("R"), rate);
        gui::setText(control("A"), amount);
    }
    void press()
    {
        // Sent, not posted: the button's click has been handled, with the message boxes it brought
        // up, before the call returns. The pump then deals with what was posted meanwhile.
        SendMessageW(control("Command1"), BM_CLICK, 0, 0);
        gui::pump();
    }
    std::string shown() { return text(control("Picture1")); }

    // A menu command chosen as a click on the menu bar chooses it.
    void choose(const char* caption)
    {
        HMENU menu = GetMenu(hwnd());
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            // Room for 31 characters and the terminator; a longer caption would be cut and not
            // match.
            wchar_t name[32] = {};
            GetMenuStringW(menu, static_cast<UINT>(item), name, 32, MF_BYPOSITION);
            // A high word of 0 and an lParam of 0 mark the command as coming from a menu. It is
            // posted so that it passes through the message loop, which the pump below runs. A
            // caption that matches no item posts nothing.
            if (runtime::win32::toUtf8(name) == caption)
                PostMessageW(hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, item), 0), 0);
        }
        gui::pump();
    }
};

} // namespace

TEST_CASE("controls stand as tabled at the window's DPI")
{
    struct Row
    {
        const char* name;
        const char* windowClass;
        const char* caption;
        RECT at96;
        RECT at144;
    };
    // Places at 144 DPI are 1.5 times those at 96, but a size is scaled without its last pixel,
    // which is added again: a width of 49 becomes 48 * 1.5 + 1 = 73, and a height of 19 becomes 18
    // * 1.5 + 1 = 28.
    const Row rows[] = {
        { "Y", "Edit", "", rect(128, 8, 49, 19), rect(192, 12, 73, 28) },
        { "Label1", "Static", "# of Years (1-100)", rect(40, 8, 89, 17), rect(60, 12, 133, 25) },
        { "R", "Edit", "", rect(128, 32, 49, 19), rect(192, 48, 73, 28) },
        { "Label2", "Static", "Quomira (.001-2.000)", rect(8, 32, 121, 17), rect(12, 48, 181, 25) },
        { "Label3", "Static", "Amount", rect(88, 56, 41, 17), rect(132, 84, 61, 25) },
        { "A", "Edit", "", rect(128, 56, 73, 19), rect(192, 84, 109, 28) },
        { "Picture1", "Static", "", rect(184, 24, 145, 25), rect(276, 36, 217, 37) },
        { "Command1", "Button", "Calculate Quomira", rect(208, 56, 129, 25),
            rect(312, 84, 193, 37) },
        { "Label4", "Static", "Results", rect(200, 8, 41, 17), rect(300, 12, 61, 25) },
    };
    Fixture fixture;
    const int dpi = expectedDpi();
    // The columns mean nothing at another DPI, so the test stops here if the window is not drawn
    // at the expected one.
    REQUIRE(runtime::win32::dpiOf(fixture.hwnd()) == dpi);
    RECT client;
    GetClientRect(fixture.hwnd(), &client);
    // The client area is scaled as a whole and rounded down, unlike the controls: 345 * 1.5 =
    // 517.5 gives 517, and 88 * 1.5 gives 132.
    CHECK(client == (dpi == 144 ? rect(0, 0, 517, 132) : rect(0, 0, 345, 88)));
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        HWND control = fixture.control(row.name);
        CHECK(placeInParent(control) == (dpi == 144 ? row.at144 : row.at96));
        CHECK(gui::className(control) == row.windowClass);
        CHECK(text(control) == row.caption);
        CHECK(GetParent(control) == fixture.hwnd());
    }
}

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
    // The size must be filled in before the call, which uses it to tell the version of the
    // structure. With flags of 0 no context handle is handed out, so there is nothing to release
    // afterwards.
    redirected.cbSize = sizeof redirected;
    CHECK(FindActCtxSectionStringW(
        0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &redirected));
    // Loaded by its bare name, so that the redirection looked up above decides which file is
    // found; the path of the module then shows the assembly's folder.
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    REQUIRE(controls);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::string file = runtime::win32::toUtf8(path);
    // The case of the folder name may vary, so the path is lowered before the search.
    std::transform(file.begin(), file.end(), file.begin(),
        [](char c) { return static_cast<char>(tolower(c)); });
    CAPTURE(file);
    // Matches the assembly's name, its public key token and the major version 6. The processor
    // before it and the rest of the version after it are left open.
    CHECK(file.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos);
    FreeLibrary(controls);
}

TEST_CASE("a change of DPI places every control anew")
{
    Fixture fixture;
    // Plays the message Windows sends when a window comes to a monitor of another DPI, with the
    // new DPI in both words. The current frame is handed over as the suggested one, so the message
    // asks for no other place or size. Returns the DPI the form then holds.
    const auto placeAt = [&](int dpi) {
        RECT frame;
        GetWindowRect(fixture.hwnd(), &frame);
        SendMessageW(
            fixture.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
        return fixture.form.window().dpi();
    };
    REQUIRE(placeAt(144) == 144);
    CHECK(placeInParent(fixture.control("A")) == rect(192, 84, 109, 28));
    CHECK(placeInParent(fixture.control("Command1")) == rect(312, 84, 193, 37));
    // Back at 96 the first places must return exactly. Places worked out from already rounded ones
    // could drift, so this also guards against scaling step by step.
    REQUIRE(placeAt(96) == 96);
    CHECK(placeInParent(fixture.control("A")) == rect(128, 56, 73, 19));
    CHECK(placeInParent(fixture.control("Picture1")) == rect(184, 24, 145, 25));
}

TEST_CASE("resizing the window moves no control")
{
    Fixture fixture;
    std::vector<RECT> before;
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        before.push_back(placeInParent(control));
    // SWP_NOMOVE makes the two zeros for the position count for nothing; 800 by 500 is the outer
    // size, frame included.
    SetWindowPos(fixture.hwnd(), nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
    gui::pump();
    RECT frame;
    GetWindowRect(fixture.hwnd(), &frame);
    // Without a real change of size the comparison below would prove nothing.
    REQUIRE(frame.right - frame.left == 800);
    std::size_t index = 0;
    // The siblings are walked in the same order as before the resize, so the index pairs each
    // control with its own earlier place.
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        CHECK(placeInParent(control) == before.at(index++));
}

TEST_CASE("window, fields, button and menu bar as tabled")
{
    Fixture fixture;
    CHECK(text(fixture.hwnd()) == "Quomira 1.00");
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
    // The button type is a number in the low bits of the style, not a flag, so it has to be cut
    // out with the mask before it is compared.
    CHECK((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON);
    // The high word says whether the window has a default button. It has none here, which is why
    // Enter in a field presses nothing.
    CHECK(HIWORD(SendMessageW(fixture.hwnd(), DM_GETDEFID, 0, 0)) != DC_HASDEFID);

    // Two top-level commands with nothing below them.
    HMENU menu = GetMenu(fixture.hwnd());
    REQUIRE(menu);
    REQUIRE(GetMenuItemCount(menu) == 2);
    Texts captions;
    for (int item = 0; item < 2; ++item) {
        wchar_t caption[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), caption, 32, MF_BYPOSITION);
        captions.push_back(runtime::win32::toUtf8(caption));
        // A null submenu means the item is a command in itself and opens nothing.
        CHECK(GetSubMenu(menu, item) == nullptr);
    }
    CHECK(captions == Texts { "Exit", "About" });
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
    // There are five tab stops, so five presses make a full round and end where they began. The
    // name "(none)" stays in the list if the focus is on none of the five controls.
    const auto visit = [&](std::initializer_list<WORD> modifiers) {
        Texts visited;
        for (int step = 0; step < 5; ++step) {
            gui::keys(modifiers, VK_TAB);
            REQUIRE(gui::settle());
            std::string name = "(none)";
            for (const char* control : { "Y", "R", "A", "Picture1", "Command1" })
                if (GetFocus() == fixture.control(control))
                    name = control;
            visited.push_back(name);
        }
        return visited;
    };
    CHECK(visit({}) == Texts { "R", "A", "Picture1", "Command1", "Y" });
    // Starts from Y, where the forward round has just ended, so the first step back goes to the
    // button.
    CHECK(visit({ VK_SHIFT }) == Texts { "Command1", "Picture1", "A", "R", "Y" });
}

TEST_CASE("each caption is made just before the control it names")
{
    // Windows names a control without a text of its own after the static
    // text that comes just before it.
    Fixture fixture;
    const std::pair<const char*, const char*> captions[] = { { "Label1", "Y" }, { "Label2", "R" },
        { "Label3", "A" }, { "Label4", "Picture1" } };
    for (auto [label, control] : captions) {
        CAPTURE(std::string(control));
        // The previous sibling in window order must be the label. Another control made between the
        // two would break the naming.
        CHECK(GetWindow(fixture.control(control), GW_HWNDPREV) == fixture.control(label));
    }
    Texts order;
    // Lists the children in sibling order. Those without a text stand by their class, so the
    // fields appear as "Edit" and the empty output box as "Static".
    for (HWND control = GetWindow(fixture.hwnd(), GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        order.push_back(text(control).empty() ? gui::className(control) : text(control));
    CHECK(order
        == Texts { "# of Years (1-100)", "Edit", "Quomira (.001-2.000)", "Edit", "Amount", "Edit",
            "Results", "Static", "Calculate Quomira" });
}

TEST_CASE("a press prints the line, warns and repairs in the system's message boxes")
{
    struct Row
    {
        const char* name;
        const char* years;
        const char* rate;
        const char* amount;
        const char* line;
        // The boxes expected, in the order they open. The amount is looked at before the year and
        // the rate, as the row with empty fields shows.
        Texts boxes;
        // In these rows an empty field or one of letters is set to 0 after its warning, while a
        // number out of range, such as year 101 or rate 3, stays as it was entered.
        Texts fieldsAfter;
    };
    const std::string amountWarning = "Error: Enter amount: Enter Correct amount";
    const std::string yearWarning = "Error: Enter year: Enter year (1-100)";
    const std::string rateWarning = "Error: Enter rate: Enter rate (.001-2.000)";
    // The digits are those of double arithmetic, not rounded for display: 100 at rate 0.1 is
    // exactly 177.1561 after six years, but the line reads 177.15609999999998. They therefore fix
    // the order of the operations as well as the formula. In the last row rate 2 triples the
    // amount each year, and 1e300 * 3^7 is about 2.187e303, which is printed before the error.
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
        CAPTURE(std::string(row.name));
        // A new window for each row, so that neither texts nor recorded boxes carry over from the
        // row before.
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
        CHECK(IsWindowEnabled(fixture.hwnd()));
    }
}

TEST_CASE("Enter and Escape in a field press nothing")
{
    Fixture fixture;
    fixture.fill("1", "0.1", "100");
    for (const char* name : { "Y", "R", "A" }) {
        CAPTURE(std::string(name));
        SetFocus(fixture.control(name));
        gui::key(VK_RETURN);
        gui::key(VK_ESCAPE);
        REQUIRE(GetFocus() == fixture.control(name));
    }
    CHECK(fixture.shown() == "");
    CHECK(fixture.catcher.boxes.empty());
    // Nor after the focus has been on the button: it is no default button
    // once the focus has left it.
    SetFocus(fixture.control("A"));
    // Two steps forward lead from A over the output box to the button, and two steps back return
    // to A.
    gui::key(VK_TAB);
    gui::key(VK_TAB);
    REQUIRE(GetFocus() == fixture.control("Command1"));
    gui::keys({ VK_SHIFT }, VK_TAB);
    gui::keys({ VK_SHIFT }, VK_TAB);
    REQUIRE(gui::settle());
    REQUIRE(GetFocus() == fixture.control("A"));
    gui::key(VK_RETURN);
    CHECK(fixture.shown() == "");
    // The button itself does press.
    SetFocus(fixture.control("Command1"));
    // Space presses the focused button. The fields still hold 1, 0.1 and 100, so the line is 100 +
    // 100 * 0.1 = 110.
    gui::key(VK_SPACE);
    CHECK(fixture.shown() == "$110");
}

TEST_CASE("the output box's text is the line it shows, for screen readers")
{
    Fixture fixture;
    // 1000 * 1.05^3 = 1157.625, the line expected below.
    fixture.fill("3", "0.05", "1000");
    fixture.press();
    HWND box = fixture.control("Picture1");
    CHECK(text(box) == "$1157.625");
    // Reads the box through the accessibility interface, as a screen reader would, instead of
    // asking for its window text.
    const auto read = gui::accessible(box);
    REQUIRE(read);
    CHECK(read->name == "$1157.625");
    // The fields are named after their captions.
    const auto years = gui::accessible(fixture.control("Y"));
    REQUIRE(years);
    CHECK(years->name == "# of Years (1-100)");
}

TEST_CASE("Ctrl+C in the output box copies the line as shown")
{
    Fixture fixture;
    // A known text goes in first, so that something left on the clipboard earlier cannot pass for
    // the copy.
    gui::setClipboardText(L"what was there");
    fixture.fill("6", "0.1", "100");
    fixture.press();
    // To the box from the amount field, as a user goes.
    SetFocus(fixture.control("A"));
    gui::key(VK_TAB);
    REQUIRE(GetFocus() == fixture.control("Picture1"));
    gui::keys({ VK_CONTROL }, 'C');
    REQUIRE(gui::settle());
    CHECK(gui::clipboardText() == std::wstring(L"$177.15609999999998"));

    SUBCASE("Ctrl+Insert copies too")
    {
        // The earlier text is put back, as the line copied by Ctrl+C above would otherwise satisfy
        // the check by itself.
        gui::setClipboardText(L"what was there");
        gui::keys({ VK_CONTROL }, VK_INSERT);
        REQUIRE(gui::settle());
        CHECK(gui::clipboardText() == std::wstring(L"$177.15609999999998"));
    }
}

TEST_CASE("with the output box empty Ctrl+C keeps the clipboard as it was")
{
    Fixture fixture;
    // Year "05" prints no line and brings up no warning, which leaves the box empty after a real
    // press.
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

// What a context menu offered when it opened, and the choice then made in
// it from the keyboard.
struct MenuSeen
{
    // Items and enabled run in parallel, one entry for each menu item; the point is the top left
    // corner of the popup on the screen.
    Texts items;
    std::vector<bool> enabled;
    POINT at {};
};

// A timer procedure is given no pointer of the caller's, so the result goes through this global.
// It must be set before the timer starts and point to an object that outlives the open menu.
MenuSeen* menuSeen = nullptr;
// True picks the first item with Down and Enter, false closes the menu with Escape.
bool chooseFirst = false;

// An open menu runs a message loop of its own, so the code that opened it does not go on until it
// closes. A timer is still served by that loop, which lets this procedure read the menu and work
// it from inside.
void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32768" is the window class that Windows gives to popup menus.
    HWND popup = FindWindowW(L"#32768", nullptr);
    // Not open yet: the timer keeps running and looks again at the next tick.
    if (!popup || !IsWindowVisible(popup))
        return;
    // Stopped before any key is sent, so that a later tick cannot read the menu and press the keys
    // a second time.
    KillTimer(nullptr, timer);
    RECT place;
    GetWindowRect(popup, &place);
    menuSeen->at = { place.left, place.top };
    // The popup window is asked for the menu it shows, so the test needs no access to the box's
    // own handle.
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t caption[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), caption, 32, MF_BYPOSITION);
        menuSeen->items.push_back(runtime::win32::toUtf8(caption));
        menuSeen->enabled.push_back(!(GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION)
            & (MF_GRAYED | MF_DISABLED)));
    }
    if (chooseFirst) {
        gui::keys({}, VK_DOWN);
        gui::keys({}, VK_RETURN);
    } else {
        gui::keys({}, VK_ESCAPE);
    }
}

} // namespace

TEST_CASE("the output box's context menu offers Copy, from the mouse and the keyboard")
{
    struct Row
    {
        const char* name;
        const char* years;
        WORD key;
        bool shift;
        bool enabled;
        std::wstring clipboardAfter;
    };
    // A key of 0 stands for the right click. The lines follow from 100 at rate 0.1: 110 after one
    // year and 121 after two. Where Copy is disabled, the clipboard must keep the text put there
    // before.
    const Row rows[] = {
        { "Shift+F10 after a press: Copy copies", "1", VK_F10, true, true, L"$110" },
        { "Menu key after a press: Copy copies", "2", VK_APPS, false, true, L"$121" },
        { "Shift+F10 with the box empty: Copy disabled", "05", VK_F10, true, false,
            L"what was there" },
        { "right click with the box empty: Copy disabled", "05", 0, false, false,
            L"what was there" },
    };
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        Fixture fixture;
        fixture.fill(row.years, "0.1", "100");
        fixture.press();
        gui::setClipboardText(L"what was there");
        HWND box = fixture.control("Picture1");
        SetFocus(box);
        MenuSeen seen;
        menuSeen = &seen;
        chooseFirst = true;
        // Started before the menu is opened, because the right click below is sent and its call
        // does not return until the menu is closed. Without a window the timer gets an identifier
        // from the system, which the procedure receives and uses to stop it.
        SetTimer(nullptr, 0, 10, &readOpenMenu);
        if (row.key) {
            gui::keys(row.shift ? std::initializer_list<WORD> { VK_SHIFT }
                                : std::initializer_list<WORD> {},
                row.key);
        } else {
            RECT place;
            GetWindowRect(box, &place);
            // The position is in screen coordinates, five pixels inside the box's corner.
            SendMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box),
                MAKELPARAM(place.left + 5, place.top + 5));
        }
        REQUIRE(gui::pumpUntil([&] { return !seen.items.empty(); }));
        REQUIRE(gui::settle());
        CHECK(seen.items == Texts { "Copy" });
        // Opened from the keyboard, it stands at the box's top left corner.
        if (row.key) {
            // The client point 0, 0 becomes the screen position of the box's corner, to compare
            // with the popup's window.
            POINT corner {};
            ClientToScreen(box, &corner);
            CHECK(seen.at.x == corner.x);
            CHECK(seen.at.y == corner.y);
        }
        CHECK(seen.enabled == std::vector<bool> { row.enabled });
        CHECK(gui::clipboardText() == row.clipboardAfter);
        // The object it points to ends with this turn of the loop.
        menuSeen = nullptr;
    }
}

TEST_CASE("Exit with the About dialog open closes both windows and ends the program")
{
    Fixture fixture;
    fixture.choose("About");
    REQUIRE(shownForms() == Texts { "About Quomira100", "Quomira 1.00" });
    // Taken before Exit, since afterwards the dialog can no longer be looked up and only the old
    // handle can show that it is gone.
    HWND about = aboutDialog();
    fixture.choose("Exit");
    CHECK_FALSE(IsWindow(fixture.hwnd()));
    CHECK_FALSE(IsWindow(about));
    MSG quit;
    // Takes the message out of the queue as it reads it. Its wParam is the exit status of the
    // program.
    REQUIRE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    CHECK(quit.wParam == 0);
}

TEST_CASE("the About dialog as tabled")
{
    struct Row
    {
        const char* name;
        const char* caption;
        RECT at96;
        RECT at144;
    };
    // Here sizes are simply multiplied by 1.5 and rounded down, without the extra pixel of the
    // main window's controls: the 83 by 23 button becomes 124 by 34.
    const Row rows[] = {
        { "cmdOK", "OK", rect(256, 80, 84, 23), rect(384, 120, 126, 34) },
        { "cmdSysInfo", "&System Info...", rect(168, 80, 83, 23), rect(252, 120, 124, 34) },
        { "Image1", "Quomira100 picture", rect(8, 8, 182, 62), rect(12, 12, 273, 93) },
        { "lblVersion", "Version 1.0.0", rect(200, 32, 115, 15), rect(300, 48, 172, 22) },
        { "lblTitle", "Quomira100", rect(200, 16, 139, 16), rect(300, 24, 208, 24) },
        { "lblDescription", "Author: the Quomira100 developers", rect(200, 48, 142, 22),
            rect(300, 72, 213, 33) },
    };
    Fixture fixture;
    fixture.choose("About");
    HWND about = aboutDialog();
    REQUIRE(about);
    // The focus is checked further down, which makes sense only once the dialog is in front.
    REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
    const bool at144 = expectedDpi() == 144;
    CHECK(text(about) == "About Quomira100");

    // The client area at 2340, 1935 twips on the screen, 5250 by 1635.
    RECT client;
    GetClientRect(about, &client);
    // Turns both corners of the rectangle into screen coordinates at once, hence the count of 2.
    MapWindowPoints(about, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // A twip is 1/1440 inch, so a pixel is 15 twips at 96 DPI and 10 at 144. The width of 5250
    // gives 350 and 525; the top of 1935 gives 129 and, rounded down from 193.5, 193.
    CHECK(client == (at144 ? rect(234, 193, 525, 163) : rect(156, 129, 350, 109)));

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
        CAPTURE(std::string(row.name));
        HWND control = nullptr;
        // The controls are found by their texts, so the captions are checked by the search itself.
        // The "&" of "&System Info..." is part of the window text.
        for (HWND each = GetWindow(about, GW_CHILD); each; each = GetWindow(each, GW_HWNDNEXT))
            if (text(each) == row.caption)
                control = each;
        REQUIRE(control);
        CHECK(placeInParent(control) == (at144 ? row.at144 : row.at96));
    }
    // The low word holds the identifier of the default button, which must be OK.
    HWND ok = GetDlgItem(about, LOWORD(SendMessageW(about, DM_GETDEFID, 0, 0)));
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
    // The second round opens the dialog after it has been closed, so the texts must be right on a
    // repeated load too.
    for (int opening = 0; opening < 2; ++opening) {
        CAPTURE(opening);
        fixture.choose("About");
        HWND about = aboutDialog();
        REQUIRE(IsWindowVisible(about));
        CHECK(text(about) == "About Quomira100");
        CHECK(text(child(about, lblTitle)) == "Quomira100");
        CHECK(text(child(about, lblVersion)) == "Version 1.0.0");
        // OK has the focus in a newly opened dialog, so the click closes it.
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
    // A text that loading would overwrite. If it is still there after the second About, the dialog
    // was only shown again.
    gui::setText(title, "not reloaded");
    fixture.choose("About");
    CHECK(aboutDialog() == about);
    CHECK(shownForms() == Texts { "About Quomira100", "Quomira 1.00" });
    CHECK(text(title) == "not reloaded");

    // Closed from its frame, it is unloaded and loads afresh next time.
    SendMessageW(about, WM_CLOSE, 0, 0);
    CHECK_FALSE(IsWindowVisible(about));
    fixture.choose("About");
    // The handle dates from before the closing, so the label's window must have survived the
    // unloading and been filled anew.
    CHECK(text(title) == "Quomira100");
}

TEST_CASE("keys of the About dialog")
{
    struct Row
    {
        const char* name;
        bool alt;
        WORD key;
        bool closes;
        Texts boxes;
    };
    // Alt+S comes from the "&" in the button's caption. No tool is entered in the registry here,
    // so the button answers with the box that says so.
    const Row rows[] = {
        { "Escape closes", false, VK_ESCAPE, true, {} },
        { "Enter on OK closes", false, VK_RETURN, true, {} },
        { "Alt+S presses System Info", true, 'S', false,
            { "Quomira100: System Information Is Unavailable At This Time" } },
    };
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        Fixture fixture;
        fixture.choose("About");
        HWND about = aboutDialog();
        REQUIRE(gui::pumpUntil([&] { return GetForegroundWindow() == about; }));
        // VK_MENU is the Alt key, held down while the other key is pressed.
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
    // Type 1 is REG_SZ. The 21 characters of the path are stored with their closing null, which
    // makes 22 bytes; the length is given because a string made from the literal alone would end
    // before the null.
    fixture.registry.set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
        { 1, std::string("C:\\tools\\msinfo32.exe\0", 22) });
    fixture.shell.programs = { "C:\\tools\\msinfo32.exe" };
    fixture.choose("About");
    HWND about = aboutDialog();
    // The dialog's default button is OK, and cmdSysInfo is made right after it, so it is the next
    // sibling.
    SendMessageW(
        GetWindow(GetDlgItem(about, LOWORD(SendMessageW(about, DM_GETDEFID, 0, 0))), GW_HWNDNEXT),
        BM_CLICK, 0, 0);
    gui::pump();
    // The path is started without the null it was stored with.
    CHECK(fixture.shell.started == Texts { "C:\\tools\\msinfo32.exe" });
    CHECK(fixture.catcher.boxes.empty());
    CHECK(IsWindowVisible(about));
}

namespace {

// Drives the running program from its own message loop: About first, then
// the main window's close box once the dialog shows; a program that has not
// ended after a while is ended with another status.
struct CloseFromFrame
{
    // Null until the window has been found, after which the same handle is used.
    HWND main = nullptr;
    bool aboutChosen = false;
    // Set once the close has been posted; later ticks then do nothing but watch the deadline.
    bool closed = false;
    std::chrono::steady_clock::time_point deadline;
};
CloseFromFrame closeFromFrame;

// Called at each tick from the program's message loop. A call takes at most one step and returns,
// so the program can act on the posted message before the next one.
void CALLBACK driveRunningProgram(HWND, UINT, UINT_PTR, DWORD)
{
    CloseFromFrame& run = closeFromFrame;
    // Status 1 differs from the 0 that the test expects, so a program that hangs fails the test
    // instead of blocking the run.
    if (std::chrono::steady_clock::now() > run.deadline) {
        PostQuitMessage(1);
        return;
    }
    if (!run.main)
        run.main = FindWindowW(runtime::win32::formClass, L"Quomira 1.00");
    if (!run.main || !IsWindowVisible(run.main) || run.closed)
        return;
    if (!run.aboutChosen) {
        // Item 1 is About; item 0 is Exit.
        HMENU menu = GetMenu(run.main);
        PostMessageW(run.main, WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, 1), 0), 0);
        run.aboutChosen = true;
    } else if (aboutDialog() && IsWindowVisible(aboutDialog())) {
        // The command that the frame's close box gives. It is posted, so the window closes from
        // the message loop and not inside this callback.
        PostMessageW(run.main, WM_SYSCOMMAND, SC_CLOSE, 0);
        run.closed = true;
    }
}

} // namespace

TEST_CASE("closing the main window from its frame ends the program, the About dialog with it")
{
    gui::MessageBoxCatcher catcher;
    runtime::win32::SystemMessageBoxes boxes("Quomira100");
    MemoryRegistry registry;
    RecordingShell shell;
    // The form is made by startProgram() through this function, which refers to the local objects
    // above; they outlive the call.
    const runtime::win32::ProjectDescription project {
        .app = testApp,
        .executableName = "Quomira100",
        .startupForm =
            [&] {
                return std::make_unique<win32::Form1>(
                    runtime::Services { testApp, boxes, registry, shell });
            },
    };
    // The state is global, so it is reset, and the deadline set, before the timer can tick.
    closeFromFrame = {};
    closeFromFrame.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Must be running before startProgram(), which comes back only when the program has ended.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &driveRunningProgram);
    const int status = runtime::win32::startProgram(project);
    KillTimer(nullptr, timer);
    CHECK(status == 0);
    // Status 0 alone could come from a program that ended early; this shows that it got as far as
    // the close box with the dialog open.
    CHECK(closeFromFrame.closed);
    CHECK(shownForms().empty());
    CHECK(catcher.boxes.empty());
}

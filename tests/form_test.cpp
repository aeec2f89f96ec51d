// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms' behaviour, the same on every toolkit: the binding of commands,
// the keyboard, loading, the focus and the activation, and which events run
// while a box is open. Driven through a toolkit without windows.

#include "about/frm_about_layout.h"
#include "about/sysinfo.h"
#include "app/form1.h"
#include "app/form1_layout.h"
#include "calc/warnings.h"
#include "runtime/forms/form_rules.h"
#include "runtime/lang/program_end.h"
#include "tests/support/fake_forms.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"
#include "tests/support/stringify.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using runtime::Key;
using runtime::KeyAction;
using runtime::KeyPress;

namespace {

// Counts the calls of runtime::endProgram, defined below to return to its caller. Nothing sets it
// back to 0 and the test cases share it, so a test notes the value beforehand and compares with
// that, not with a fixed count.
int programEnds = 0;

// Message boxes that run a script of the test while each is open, as the
// user would act on the program behind the box.
class ScriptedMessageBoxes final : public runtime::MessageBoxes
{
public:
    // One entry for each box, "title: text", in the order of opening. A box given no title is
    // entered as "(application)".
    std::vector<std::string> shown;
    // Runs parallel to shown: the name of the form that owned the box, or "" for a box without an
    // owner.
    std::vector<std::string> owners;
    std::function<void()> whileOpen;

private:
    // The box is recorded before whileOpen runs, so a box that the script causes to open is
    // entered after this one. Until whileOpen returns, the caller is still waiting for its answer,
    // which is what makes the box count as open.
    int show(std::string_view prompt, int, std::optional<std::string_view> title,
        runtime::FormBase* owner) override
    {
        shown.push_back(std::string(title.value_or("(application)")) + ": " + std::string(prompt));
        owners.push_back(owner ? std::string(owner->description().name) : "");
        if (whileOpen)
            whileOpen();
        return Ok;
    }
};

// About's expected texts derive from this: the title ends in its name, and 1, 0, 0 reads "Version
// 1.0.0".
constexpr runtime::AppObject app { "Quomira100", 1, 0, 0 };

// The whole program on fakes, new for each test. The members are initialized in the order they
// stand in, and the order matters: forms needs boxes, main needs all four services, and form1 is
// looked up and dereferenced only after main has created its form through forms.
struct Program
{
    ScriptedMessageBoxes boxes;
    MemoryRegistry registry;
    RecordingShell shell;
    FakeForms forms { boxes };
    app::Form1 main { runtime::Services { app, boxes, registry, shell, forms } };
    FakeForm& form1 = *forms.form("Form1");

    Program() { main.form().show(); }
    // Looks the form up by name at each call. About does not exist until it is first opened, so a
    // test that asks too early stops here instead of using a null pointer. After a close it is
    // still found, hidden and unloaded.
    FakeForm& about() const
    {
        FakeForm* form = forms.form("frmAbout");
        REQUIRE(form != nullptr);
        return *form;
    }
    void fill(const char* years, const char* rate, const char* amount)
    {
        form1.textBox("Y").setText(years);
        form1.textBox("R").setText(rate);
        form1.textBox("A").setText(amount);
    }
};

// The description only views the caller's arrays, so they must live as long as it is used; the
// test below makes them static.
runtime::FormDef withCommands(std::span<const runtime::ControlDef> controls,
    std::span<const runtime::MenuCommandDef> menu = {})
{
    return { .name = "Test", .controls = controls, .menu = menu };
}

// Turns the outcome into text, so that one column of a table can hold both a success, "(built)",
// and the exact message of a refusal. Only FormError counts as a refusal; another exception goes
// on to fail the test. A form that is built is dropped at once.
std::string bindingError(const runtime::FormDef& form, runtime::FormEvents events)
{
    RecordingMessageBoxes boxes;
    FakeForms forms(boxes);
    try {
        forms.create(form, std::move(events));
    } catch (const runtime::FormError& error) {
        return error.what();
    }
    return "(built)";
}

} // namespace

namespace runtime {
// Stands in the namespace of its type, where argument-dependent lookup finds it when doctest
// prints the two sides of a failed CHECK.
std::ostream& operator<<(std::ostream& out, const LineFit& fit)
{
    return out << "{ " << fit.size << " points" << (fit.cut ? ", cut" : "") << " }";
}
std::ostream& operator<<(std::ostream& out, const PixelRect& rect)
{
    return out << "{ " << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height
               << " }";
}
} // namespace runtime

// Takes the place of the real end of the program: it returns, so the test goes on and can look at
// the state afterwards.
void runtime::endProgram() { ++programEnds; }

TEST_CASE("a form is built only when its commands and its handlers match its description")
{
    using runtime::ControlKind;
    static constexpr runtime::ControlDef controls[] = {
        { .name = "Go",
            .kind = ControlKind::CommandButton,
            .place = {},
            .tabIndex = 0,
            .caption = "Go" },
    };
    static constexpr runtime::MenuCommandDef menu[] = { { .name = "Help", .caption = "Help" } };
    const runtime::FormDef form = withCommands(controls, menu);
    const auto none = [] {};

    struct Row
    {
        const char* name;
        std::vector<runtime::CommandBinding> commands;
        std::string error;
    };
    // Each refused row differs from the first by one binding, so its message can have only one
    // cause. A binding with an empty handler is told apart from a binding that is missing.
    const Row rows[] = {
        { "every command bound", { { "Go", none }, { "Help", none } }, "(built)" },
        { "a menu item without a handler", { { "Go", none } },
            "the form Test has no handler for its command \"Help\"" },
        { "a button without a handler", { { "Help", none } },
            "the form Test has no handler for its command \"Go\"" },
        { "a handler for a command not described",
            { { "Go", none }, { "Help", none }, { "Hlep", none } },
            "the form Test has a handler for \"Hlep\", which it describes no command of" },
        { "a command bound twice", { { "Go", none }, { "Help", none }, { "Go", none } },
            "the form Test binds its command \"Go\" twice" },
        { "a command bound to nothing", { { "Go", none }, { "Help", {} } },
            "the form Test binds its command \"Help\" to no handler" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CHECK(bindingError(form, { row.commands }) == row.error);
    }
}

TEST_CASE("the program's own forms are bound to every command they describe")
{
    // Building Program is already the check: a command of Form1 left unbound would throw FormError
    // here, before the first CHECK.
    Program program;
    CHECK(program.form1.isVisible());
    // Has no CHECK of its own: it passes by not throwing, which shows that the name is right and
    // that the two lookups below fail for their own reasons.
    program.main.form().textBox("Y");
    CHECK_THROWS_WITH_AS(program.main.form().textBox("no such field"),
        "the form Form1 has no text box control named \"no such field\"", runtime::FormError);
    // "Y" exists but is a text box. The lookup goes by name and kind together, so the wrong kind
    // is refused like an unknown name.
    CHECK_THROWS_WITH_AS(program.main.form().pictureBox("Y"),
        "the form Form1 has no picture box control named \"Y\"", runtime::FormError);
}

TEST_CASE("keys do the same in every form")
{
    const runtime::FormDef& form1 = form1::form;
    const runtime::FormDef& about = frm_about::form;
    const KeyPress enter { Key::Enter };
    const KeyPress escape { Key::Escape };
    const KeyPress space { Key::Space };
    const KeyPress f10 { Key::F10 };
    const KeyPress altS { .key = Key::Character, .alt = true, .character = 's' };
    const KeyPress s { .key = Key::Character, .character = 's' };

    struct Row
    {
        const char* name;
        const runtime::FormDef& form;
        KeyPress key;
        std::string_view focused;
        KeyAction action;
        // No row below sets this, as Tab is not among their keys; the next test goes through both
        // values.
        runtime::TabEnds ends = runtime::TabEnds::WrapAround;
    };
    // Nothing means the form takes the key and does nothing with it, while Pass leaves it to the
    // control or the platform. The third value of an action is focusFirst: Alt+S has to move the
    // focus to the button before pressing it, whereas Enter finds it there already and Escape
    // presses cmdOK without moving to it.
    const Row rows[] = {
        { "Enter in a field presses nothing", form1, enter, "Y", { KeyAction::Nothing } },
        { "Enter on the output box presses nothing", form1, enter, "Picture1",
            { KeyAction::Nothing } },
        { "Enter on a focused button presses it", form1, enter, "Command1",
            { KeyAction::Press, "Command1" } },
        { "Escape without a cancel button does nothing", form1, escape, "Y",
            { KeyAction::Nothing } },
        { "Space is the button's own", form1, space, "Command1", { KeyAction::Pass } },
        { "F10 opens the menu bar", form1, f10, "R", { KeyAction::OpenMenu } },
        { "F10 without a menu bar is the platform's", about, f10, "cmdOK", { KeyAction::Pass } },
        { "Alt and a letter without an access key is the platform's", form1, altS, "Y",
            { KeyAction::Pass } },
        { "Enter on a focused System Info presses it", about, enter, "cmdSysInfo",
            { KeyAction::Press, "cmdSysInfo" } },
        { "Enter on OK presses OK", about, enter, "cmdOK", { KeyAction::Press, "cmdOK" } },
        { "Escape presses the cancel button", about, escape, "cmdSysInfo",
            { KeyAction::Press, "cmdOK" } },
        { "Alt+S moves to System Info and presses it", about, altS, "cmdOK",
            { KeyAction::Press, "cmdSysInfo", true } },
        { "a letter alone is the control's", about, s, "cmdOK", { KeyAction::Pass } },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // The action is worked out from the description, the key and the name of the focused
        // control alone, so no form has to be built here.
        const KeyAction action = runtime::keyAction(row.form, row.key, row.focused, row.ends);
        CHECK(action.kind == row.action.kind);
        CHECK(action.control == row.action.control);
        CHECK(action.focusFirst == row.action.focusFirst);
    }
}

TEST_CASE("Tab and Shift+Tab go through each form's tab order as described")
{
    // From every control to the next (Shift+Tab: the one before), round
    // from the last to the first; on a page, Tab from the last control and
    // Shift+Tab from the first leave the form to the page.
    for (const runtime::FormDef* form : { &form1::form, &frm_about::form }) {
        const std::vector<const runtime::ControlDef*> order = runtime::tabOrder(*form);
        // With a single control the next and the previous would be the same, and the checks below
        // could not tell Tab from Shift+Tab.
        REQUIRE(order.size() > 1);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string_view here = order[i]->name;
            const std::string_view next = order[(i + 1) % order.size()]->name;
            // The size is added before 1 is taken away because i is unsigned: with 3 controls and
            // i = 0 this gives (0 + 3 - 1) % 3 = 2, the last one, where 0 - 1 would wrap to a huge
            // number.
            const std::string_view before = order[(i + order.size() - 1) % order.size()]->name;
            CAPTURE(std::string(form->name) + " " + std::string(here));
            for (const runtime::TabEnds ends :
                { runtime::TabEnds::WrapAround, runtime::TabEnds::LeaveForm }) {
                const bool leaves = ends == runtime::TabEnds::LeaveForm;
                const KeyAction tab = runtime::keyAction(*form, { Key::Tab }, here, ends);
                // The second value of the key press is Shift.
                const KeyAction back = runtime::keyAction(*form, { Key::Tab, true }, here, ends);
                // Only the last control with LeaveForm passes Tab on. With WrapAround the same
                // control goes to the first, which next already holds through its remainder.
                if (leaves && i + 1 == order.size()) {
                    CHECK(tab.kind == KeyAction::Pass);
                } else {
                    CHECK(tab.kind == KeyAction::Focus);
                    CHECK(tab.control == next);
                }
                if (leaves && i == 0) {
                    CHECK(back.kind == KeyAction::Pass);
                } else {
                    CHECK(back.kind == KeyAction::Focus);
                    CHECK(back.control == before);
                }
            }
        }
    }
}

TEST_CASE("a line covers its length, both ends, and its width down from it")
{
    // The checks rely on the order of the lines in the description: white first, grey second.
    const runtime::LineDef& white = frm_about::form.lines[0];
    const runtime::LineDef& grey = frm_about::form.lines[1];
    CHECK(runtime::lineRect(white) == runtime::PixelRect { 8, 72, 339, 2 });
    CHECK(runtime::lineRect(grey) == runtime::PixelRect { 8, 72, 340, 1 });
    // At 144 positions grow by half, 8 and 72 to 12 and 108. The results are whole pixels: the
    // grey line, 1 pixel high before, becomes 2, not 1.5.
    CHECK(runtime::lineRect(white, 144) == runtime::PixelRect { 12, 108, 508, 3 });
    CHECK(runtime::lineRect(grey, 144) == runtime::PixelRect { 12, 108, 509, 2 });
}

TEST_CASE("captions are measured as shown, buttons with room for their frame")
{
    CHECK(runtime::captionText("&System Info...") == "System Info...");
    CHECK(runtime::captionText("Fish && Chips") == "Fish & Chips");
    // The access key comes back in lower case, as in the Alt+S key press above, and 0 stands for
    // none. A doubled "&" is a shown character and gives no key.
    CHECK(runtime::accessKey("&System Info...") == 's');
    CHECK(runtime::accessKey("Fish && Chips") == 0);
    CHECK(runtime::accessKey("OK") == 0);

    // Every character half the font size wide, and a line 1.25 times it
    // high; a wrapping caption breaks into lines as wide as its box.
    std::vector<std::string> measured;
    // Looks for one size that suits all the captions, starting at 12 points and going down in
    // steps of 0.5, so the tightest caption decides for the whole form.
    const double size = runtime::fittingCaptionSize(frm_about::form, 12, 0.5,
        [&](const runtime::ControlDef& control, std::string_view text, double points) {
            measured.emplace_back(text);
            const int width = static_cast<int>(text.size() * points / 2);
            const int box = runtime::pixelRect(control.place).width;
            // Rounds up, so a begun line counts as a whole one: 230 pixels of text in a box of 100
            // give (230 + 99) / 100 = 3 lines.
            const int lines = control.wraps ? (width + box - 1) / box : 1;
            // Wrapped text is never reported wider than its box, so it can fail to fit only by its
            // height. Two lines at 9.5 points are 23.75, cut to 23 pixels, and too high for 22; at
            // 9 points they are 22.5, cut to 22, and fit.
            return runtime::TextSize { control.wraps ? std::min(width, box) : width,
                static_cast<int>(lines * points * 1.25) };
        });
    // "Version: X.YY 10_02_00" (22 characters) fits its 115 pixels up to
    // 10.45 points, "System Info..." (14) its button up to 10.7; the author
    // credit's two lines fit their 22 pixels up to 9.
    CHECK(size == 9.0);
    // Finding the text without its "&" shows that the button's caption was measured as it is
    // drawn, not as it is written in the description.
    const bool buttonMeasured =
        std::find(measured.begin(), measured.end(), "System Info...") != measured.end();
    CHECK(buttonMeasured);
}

TEST_CASE("a line too wide for its box is shown smaller, or cut where it would read as another")
{
    // 10 pixels a point for each of the line's 24 characters: 24 points are
    // 240 pixels wide.
    const auto width = [](double points) { return static_cast<int>(points * 10); };
    // The arguments after the size are the step, the smallest size and the width of the box. 9
    // points take 90 of the 141 pixels, so the size stays.
    CHECK(runtime::fitLine(9, 0.5, 6, 141, width) == runtime::LineFit { 9, false });
    // 16 points take 160 pixels and 14.5 still take 145; 14 is the first step that fits, with 140.
    CHECK(runtime::fitLine(16, 0.5, 6, 141, width) == runtime::LineFit { 14, false });
    // Even the smallest size takes 60 pixels, more than 55, so the line stays at 6 points and is
    // marked as cut.
    CHECK(runtime::fitLine(16, 0.5, 6, 55, width) == runtime::LineFit { 6, true });
    // The limit itself fits: 60 pixels in a box of 60 are not cut.
    CHECK(runtime::fitLine(16, 0.5, 6, 60, width) == runtime::LineFit { 6, false });
}

TEST_CASE("a line or a caption that never fits is drawn at the smallest size, never below it")
{
    const auto never = [](double) { return false; };
    // Sizes whose steps of 0.5 pass the smallest without meeting it.
    for (const double size : { 9.25, 9.75, 13.75, 6.1 }) {
        CAPTURE(size);
        // From 9.25 the steps reach 6.25 and would go on to 5.75. The result must be 6 exactly, so
        // the last step is held at the smallest size.
        CHECK(runtime::fittingFontSize(size, 0.5, 6, never) == 6);
        // The smallest size needs 60 pixels and the box has 10, so the line comes back at 6 points
        // and cut for every starting size.
        CHECK(runtime::fitLine(size, 0.5, 6, 10, [](double points) {
            return static_cast<int>(points * 10);
        }) == runtime::LineFit { 6, true });
    }
    // A font already smaller than the smallest is not made larger.
    CHECK(runtime::fittingFontSize(5.5, 0.5, 6, never) == 5.5);
}

TEST_CASE("a press prints its line in the output box, and About opens with its load run")
{
    Program program;
    program.fill("6", "0.1", "100");
    program.form1.commandChosen("Command1");
    // 100 times 1.1 to the power of 6 is 177.1561. The expected text has the digits of the double
    // as they come, so a change in the order of the arithmetic or in the printing can show here.
    CHECK(program.form1.output("Picture1").lines()
        == std::vector<std::string> { "$177.15609999999998" });
    CHECK(program.boxes.shown.empty());

    program.form1.focusEntered("Command1");
    program.form1.commandChosen("About");
    FakeForm& about = program.about();
    CHECK(about.visible);
    CHECK(program.forms.active == "frmAbout");
    // The first assertion on state that only opening sets up: the focus is on cmdOK, and the title
    // and labels below are filled in from the app object.
    CHECK(about.focus == "cmdOK");
    CHECK(about.title() == "About Quomira100");
    CHECK(about.label("lblVersion") == "Version 1.0.0");
    CHECK(about.label("lblTitle") == "Quomira100");
}

TEST_CASE("after About closes, by any way, Form1 is active with its focus where it was")
{
    struct Row
    {
        const char* name;
        std::function<void(FakeForm&)> close;
    };
    // The two keys depend on the form's state: Enter presses cmdOK because the focus is there when
    // About opens, and Escape because cmdOK is the cancel button.
    const Row rows[] = {
        { "OK", [](FakeForm& about) { about.commandChosen("cmdOK"); } },
        { "Enter on OK", [](FakeForm& about) { about.keyPressed({ Key::Enter }); } },
        { "Escape", [](FakeForm& about) { about.keyPressed({ Key::Escape }); } },
        { "its frame", [](FakeForm& about) { about.closeRequested(); } },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // A new program for each row, so that one way of closing leaves nothing behind for the
        // next.
        Program program;
        // R is chosen because the focus has to come back to a particular field, not merely to some
        // control of the form.
        program.form1.focus = "R";
        program.form1.focusEntered("R");
        program.form1.commandChosen("About");
        row.close(program.about());
        CHECK_FALSE(program.about().visible);
        CHECK_FALSE(program.about().isLoaded());
        CHECK(program.forms.active == "Form1");
        CHECK(program.form1.focus == "R");
    }
}

TEST_CASE("About shown again keeps its focus while loaded, and loads anew after an unload")
{
    Program program;
    program.form1.commandChosen("About");
    FakeForm& about = program.about();
    const std::vector<const runtime::ControlDef*> order = runtime::tabOrder(frm_about::form);
    // The names are taken from the tab order, so the test holds if the order in the description
    // changes, as long as there are two controls.
    const std::string first(order.front()->name), second(order.at(1)->name);
    about.keyPressed({ Key::Tab });
    CHECK(about.focus == second);
    // A mark that loading would overwrite: if the label still reads "changed" after the second
    // opening, the load did not run again.
    about.caption("lblTitle").setCaption("changed");
    program.form1.commandChosen("About");
    CHECK(about.focus == second);
    CHECK(about.label("lblTitle") == "changed");

    // OK unloads the form, so the next opening loads it: the focus starts at the first control and
    // the mark is gone.
    about.commandChosen("cmdOK");
    program.form1.commandChosen("About");
    CHECK(about.focus == first);
    CHECK(about.label("lblTitle") == "Quomira100");
}

TEST_CASE("System Info's box belongs to About, which has its focus back after it")
{
    Program program;
    program.form1.commandChosen("About");
    FakeForm& about = program.about();
    about.keyPressed({ Key::Tab });
    // Moves the focus to cmdSysInfo and presses it in one key. The registry of this program is
    // empty, so the search finds no tool and ends in the message box.
    about.keyPressed({ .key = Key::Character, .alt = true, .character = 's' });
    CHECK(program.boxes.shown
        == std::vector<std::string> { "(application): " + std::string(about::sysInfoUnavailable) });
    CHECK(program.boxes.owners == std::vector<std::string> { "frmAbout" });
    CHECK(program.forms.active == "frmAbout");
    CHECK(about.focus == "cmdSysInfo");
    CHECK(about.visible);
}

// While the first box is open, what the user or an automation client sends
// the program behind it: a press, a menu command, Enter, a close.
void sendInputBehindTheBox(Program& program)
{
    // Held by shared_ptr because the script runs after this function has returned, and copies of
    // the std::function must share one count.
    auto opened = std::make_shared<int>(0);
    program.boxes.whileOpen = [&program, opened] {
        // Only the first box runs the script. If a press got through and opened a second box, that
        // box would run the script again without end; this way it is merely recorded, and the test
        // fails on the list of boxes.
        if ((*opened)++)
            return;
        program.form1.commandChosen("Command1");
        program.form1.commandChosen("About");
        program.form1.keyPressed({ Key::Enter });
        program.form1.keyPressed({ Key::F10 });
        program.form1.closeRequested();
    };
}

TEST_CASE("while a box is open no event of any form runs")
{
    Program program;
    program.form1.focusEntered("Command1");
    sendInputBehindTheBox(program);
    // The empty years make the press below open the year warning, so the box is opened from inside
    // a handler.
    program.fill("", "0.1", "100");
    const int endsBefore = programEnds;
    program.form1.commandChosen("Command1");

    // Exactly one box: the press sent while it was open would have raised the same warning a
    // second time.
    CHECK(program.boxes.shown == std::vector<std::string> { calc::yearWarning.titled() });
    // Null means that About was never created, so the menu command did not run at all, not even to
    // open and close the form.
    CHECK(program.forms.form("frmAbout") == nullptr);
    CHECK(program.form1.menuOpen.empty());
    CHECK(programEnds == endsBefore);
    CHECK(program.boxes.owners == std::vector<std::string> { "Form1" });
    CHECK(program.forms.active == "Form1");
    CHECK(program.form1.focus == "Command1");

    // Once the box is closed the form takes input again.
    program.form1.keyPressed({ Key::F10 });
    CHECK(program.form1.menuOpen == "Exit");
}

TEST_CASE("a box opened while no handler runs holds the input too")
{
    // A box of the program's own outside every event handler, such as one
    // at start-up: the forms behind it wait as for a box of a handler.
    Program program;
    program.form1.focusEntered("Command1");
    // With the years empty, a press that got through would add a warning to the list of boxes.
    program.fill("", "0.1", "100");
    sendInputBehindTheBox(program);
    const int endsBefore = programEnds;
    // Called straight from the test, so no event handler is running that could hold back the
    // input; the open box alone has to do it.
    program.boxes.msgBox("Opened outside a handler", 0, "A box");

    CHECK(program.boxes.shown == std::vector<std::string> { "A box: Opened outside a handler" });
    CHECK(program.forms.form("frmAbout") == nullptr);
    CHECK(program.form1.menuOpen.empty());
    CHECK(programEnds == endsBefore);
    // The request to close was held back as well, so the form is still there.
    CHECK(program.form1.isVisible());
    // Once it is closed the form takes input again.
    program.form1.keyPressed({ Key::F10 });
    CHECK(program.form1.menuOpen == "Exit");
}

TEST_CASE("a modal form takes input while the others wait")
{
    Program program;
    FakeForms& forms = program.forms;
    static constexpr runtime::ControlDef controls[] = {
        { .name = "Close",
            .kind = runtime::ControlKind::CommandButton,
            .place = {},
            .tabIndex = 0 },
    };
    static constexpr runtime::FormDef dialog { .name = "Dialog", .controls = controls };
    // Declared before it is filled because the handler below captures it by reference and uses it
    // only later, when Close is pressed. It stands after program, so the dialog is destroyed while
    // forms still exists.
    std::unique_ptr<runtime::Form> modal;
    modal = forms.create(dialog, { { { "Close", [&] { modal->hide(); } } } });
    auto& fake = static_cast<FakeForm&>(*modal);
    // Plays the part of the events that arrive while showModal waits. The checks inside run during
    // that call, between the form's appearance and its return.
    fake.modalEvents = [&] {
        CHECK(forms.active == "Dialog");
        // The others wait: the main form's About opens nothing.
        program.form1.commandChosen("About");
        CHECK(forms.form("frmAbout") == nullptr);
        // The modal form takes input: its Close runs and hides it.
        fake.commandChosen("Close");
        CHECK_FALSE(modal->isVisible());
    };
    modal->showModal();
    CHECK_FALSE(modal->isVisible());
    CHECK(forms.active == "Form1");
    // Afterwards every form takes input again.
    program.form1.commandChosen("About");
    // The same command opened nothing during the modal state, so this shows that the hold was
    // lifted and not that the command is dead.
    CHECK(forms.form("frmAbout") != nullptr);
}

TEST_CASE("closing the start-up form ends the program; Exit ends it too")
{
    Program program;
    const int before = programEnds;
    // Marks Form1 as the start-up form, for which closing also ends the program.
    program.form1.endProgramOnClose();
    program.form1.closeRequested();
    CHECK(programEnds == before + 1);
    // Can still be sent after the close because endProgram returns here; each of the two ways adds
    // exactly one to the count.
    program.form1.commandChosen("Exit");
    CHECK(programEnds == before + 2);
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/form_layout.h"
#include "tests/support/emulator.h"
#include "tests/support/stringify.h"

#include <doctest/doctest.h>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using runtime::ControlDef;
using runtime::ControlKind;
using Names = std::vector<std::string>;

namespace {

// Turns an order of controls into a list of names that can be compared with a literal one. The
// pointers are dereferenced, so none may be null.
Names names(const std::vector<const ControlDef*>& controls)
{
    Names names;
    for (const ControlDef* control : controls)
        names.emplace_back(control->name);
    return names;
}

} // namespace

TEST_CASE("twips become pixels at the DPI, to the nearest pixel")
{
    // An inch is 1440 twips, so the expected value is twips * dpi / 1440, and an exact half goes
    // down: 5175 * 144 / 1440 is 517.5 and gives 517. Rounding by adding a half would give 518.
    struct Row
    {
        const char* name;
        int twips;
        int dpi;
        int pixels;
    };
    const Row rows[] = {
        { "15 twips are a pixel at 96", 15, 96, 1 },
        { "just under half a pixel goes down", 7, 96, 0 },
        { "just over half a pixel goes up", 8, 96, 1 },
        { "a field's width at 96", 735, 96, 49 },
        { "the same at 144, 73.5 pixels, goes down", 735, 144, 73 },
        { "the same at 120", 735, 120, 61 },
        { "an inch at 144", 1440, 144, 144 },
        { "nothing", 0, 144, 0 },
        { "the main window's width at 144", 5175, 144, 517 },
        { "a wide place at 192 does not overflow", 100000, 192, 13333 },
    };
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        CHECK(runtime::twipsToPixels(row.twips, row.dpi) == row.pixels);
    }
}

TEST_CASE("tab order follows the tab indexes and leaves out the captions and the picture")
{
    CHECK(names(runtime::tabOrder(form1::form)) == Names { "Y", "R", "A", "Picture1", "Command1" });
    CHECK(names(runtime::tabOrder(frm_about::form)) == Names { "cmdOK", "cmdSysInfo" });
}

TEST_CASE("each caption is made just before the control it names")
{
    // With the labels taken out, this is the tab order checked above.
    CHECK(names(runtime::creationOrder(form1::form))
        == Names { "Label1", "Y", "Label2", "R", "Label3", "A", "Label4", "Picture1", "Command1" });
    // Without captions for controls, the tab indexes alone decide; the
    // picture, with none, comes last.
    CHECK(names(runtime::creationOrder(frm_about::form))
        == Names { "cmdOK", "cmdSysInfo", "lblDescription", "lblTitle", "lblVersion", "Image1" });
}

TEST_CASE("creation order keeps every control of a form once")
{
    // A caption before its control in the tab order, a caption for a control
    // the form does not have, and two controls without a tab index.
    static constexpr ControlDef controls[] = {
        { .name = "Picture", .kind = ControlKind::Image, .place = {} },
        { .name = "Field", .kind = ControlKind::TextBox, .place = {}, .tabIndex = 2 },
        { .name = "Caption",
            .kind = ControlKind::Label,
            .place = {},
            .tabIndex = 0,
            .caption = "Field:",
            .captionFor = "Field" },
        { .name = "Orphan",
            .kind = ControlKind::Label,
            .place = {},
            .tabIndex = 1,
            .caption = "Nobody's",
            .captionFor = "Missing" },
        { .name = "Button", .kind = ControlKind::CommandButton, .place = {}, .tabIndex = 3 },
        { .name = "Line", .kind = ControlKind::Label, .place = {} },
    };
    const runtime::FormDef form { .name = "Test", .controls = controls };
    // Caption has tab index 0 and comes with Field, whose index is 2. Button follows with 3, then
    // Picture and Line, which have no index, in the order of the array. Orphan has index 1 but
    // comes last, because its control is missing.
    CHECK(names(runtime::creationOrder(form))
        == Names { "Caption", "Field", "Button", "Picture", "Line", "Orphan" });
    // A label is left out even when it has a tab index, as Caption and Orphan do.
    CHECK(names(runtime::tabOrder(form)) == Names { "Field", "Button" });
    CHECK(runtime::captionOf(form, "Field")->name == "Caption");
    // Null is the answer for a control without a caption, so a caller has to test for it.
    CHECK(runtime::captionOf(form, "Button") == nullptr);
}

TEST_CASE("the forms' descriptions hang together")
{
    for (const runtime::FormDef* form : { &form1::form, &frm_about::form }) {
        CAPTURE(std::string(form->name));
        // The set starts empty for each form, as names need to be unique only within one form.
        std::set<std::string_view> seen;
        for (const ControlDef& control : form->controls) {
            CAPTURE(std::string(control.name));
            CHECK(seen.insert(control.name).second);
            // An empty name means the label is no control's caption. It must not reach
            // controlNamed, which ends the process when it finds no control.
            if (!control.captionFor.empty())
                CHECK(runtime::controlNamed(*form, control.captionFor).name == control.captionFor);
        }
        // An empty name means the form has no such button, so it is skipped for the same reason.
        for (std::string_view button : { form->defaultButton, form->cancelButton })
            if (!button.empty())
                CHECK(runtime::controlNamed(*form, button).kind == ControlKind::CommandButton);
    }
    CHECK(runtime::captionOf(form1::form, "Picture1")->caption == "Results");
}

// Emscripten's processes cannot fork.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
TEST_CASE("a control the form lacks is named as the program ends")
{
    if (testsupport::leftOutUnderEmulator("a forked child that aborts"))
        return;
    // The lookup ends the process, so it runs in a child whose standard
    // error comes back through a pipe.
    int pipeEnds[2];
    // The pipe has to exist before the fork, so that both processes hold its ends.
    REQUIRE(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        // The child ends as the program would, without this suite's own
        // report of the signal.
        std::signal(SIGABRT, SIG_DFL);
        dup2(pipeEnds[1], STDERR_FILENO);
        runtime::controlNamed(form1::form, "Command2");
        // Reached only if the lookup returns. The exit is then a normal one, and the check for a
        // signal fails. _exit also keeps the child from running the exit handlers it inherited
        // from the test runner.
        _exit(0);
    }
    // read reports the end only once every write end is closed, so with this one left open the
    // loop below would wait forever.
    close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    // The message may come in pieces, and the buffer is not null-terminated, so just the bytes
    // received are appended.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    // The wait comes after the reading, as a child blocked on a full pipe would never end.
    REQUIRE(waitpid(child, &status, 0) == child);
    CHECK(WIFSIGNALED(status));
    CHECK(said == "the form Form1 has no control named Command2\n");
}
#endif

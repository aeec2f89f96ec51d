// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README and the manual page name the captions of the windows and the
// texts of the program's reports; these checks read them from the form
// descriptions and the expected reports, so that a caption or a text that
// changes there and not in the documents fails here, and so does a control
// added to a form that the documents leave out.

#include "about/frm_about_layout.h"
#include "about/sysinfo.h"
#include "app/form1_layout.h"
#include "calc/warnings.h"
#include "runtime/forms/form_layout.h"
#include "tests/support/stringify.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <doctest/doctest.h>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using Texts = std::set<std::string>;

namespace {

std::string readSource(const std::string& path)
{
    std::ifstream in(std::string(QUOMIRA_SOURCE_DIR) + "/" + path, std::ios::binary);
    REQUIRE_MESSAGE(in.is_open(), "cannot read ", path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A caption as the user reads it: without the "&" of its access key.
std::string shown(std::string_view caption) { return runtime::captionText(caption); }

// The texts set in bold in Markdown: **text**.
Texts boldInMarkdown(const std::string& text)
{
    Texts bold;
    for (std::size_t start = text.find("**"); start != std::string::npos;) {
        const std::size_t end = text.find("**", start + 2);
        if (end == std::string::npos)
            break;
        bold.insert(text.substr(start + 2, end - start - 2));
        start = text.find("**", end + 2);
    }
    return bold;
}

// The texts set in bold in a manual page: the argument of each .B line and
// the first of each .BR line, quoted or not, with roff's "\-" read as "-".
Texts boldInRoff(const std::string& text)
{
    Texts bold;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool whole = line.starts_with(".B ");
        if (!whole && !line.starts_with(".BR "))
            continue;
        std::string argument = line.substr(whole ? 3 : 4);
        if (argument.starts_with('"'))
            argument = argument.substr(1, argument.find('"', 1) - 1);
        else if (!whole)
            argument = argument.substr(0, argument.find(' '));
        std::string plain;
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument.compare(i, 2, "\\-") == 0)
                ++i;
            plain += argument[i];
        }
        bold.insert(plain);
    }
    return bold;
}

// What a user is told to act on in a form, as it shows them: the caption of
// each field (the label that names a text box) and of each other control a
// label names (the output box's "Results"), each button's caption and each
// menu command's. A field that no label names is listed by its own name, as
// nothing a document could call it by.
Texts namedControls(const runtime::FormDef& form)
{
    Texts named;
    for (const runtime::ControlDef& control : form.controls) {
        if (control.kind == runtime::ControlKind::CommandButton || !control.captionFor.empty())
            named.insert(shown(control.caption));
        if (control.kind == runtime::ControlKind::TextBox
            && std::ranges::none_of(form.controls,
                [&](const runtime::ControlDef& label) { return label.captionFor == control.name; }))
            named.insert("(the field " + std::string(control.name) + " has no caption)");
    }
    for (const runtime::MenuCommandDef& item : form.menu)
        named.insert(shown(item.caption));
    return named;
}

// How many fields a document says a window has, each time it says so with a
// number ("three fields"); other words before "fields" are no count.
std::vector<int> fieldCountsSaid(const std::string& text)
{
    static constexpr std::array<std::string_view, 11> numbers { "no", "one", "two", "three", "four",
        "five", "six", "seven", "eight", "nine", "ten" };
    const std::regex said(R"(\b([A-Za-z0-9]+)\s+fields?\b)");
    std::vector<int> counts;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), said);
         match != std::sregex_iterator(); ++match) {
        std::string word = (*match)[1];
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c); })) {
            counts.push_back(std::stoi(word));
            continue;
        }
        const auto number = std::ranges::find(numbers, word);
        if (number != numbers.end())
            counts.push_back(static_cast<int>(number - numbers.begin()));
    }
    return counts;
}

// A document as the checks read it: its whole text and its bold texts.
struct Document
{
    std::string name;
    std::string text;
    Texts bold;
};

long fieldCount(const runtime::FormDef& form)
{
    return std::ranges::count_if(form.controls, [](const runtime::ControlDef& control) {
        return control.kind == runtime::ControlKind::TextBox;
    });
}

// What a document gets wrong about a form: each control it does not name in
// bold and, for the main window, whose fields the documents count, each count
// it gives that the form does not have.
Texts faults(const Document& document, const runtime::FormDef& form, bool mainWindow)
{
    Texts found;
    for (const std::string& caption : namedControls(form))
        if (!document.bold.contains(caption))
            found.insert("names no " + caption);
    if (mainWindow)
        for (const int said : fieldCountsSaid(document.text))
            if (said != fieldCount(form))
                found.insert("says " + std::to_string(said) + " fields where "
                    + std::string(form.name) + " has " + std::to_string(fieldCount(form)));
    return found;
}

Document readme()
{
    std::string text = readSource("README.md");
    Texts bold = boldInMarkdown(text);
    return { "README.md", std::move(text), std::move(bold) };
}

Document manualPage()
{
    std::string text = readSource("app/Quomira100.1");
    Texts bold = boldInRoff(text);
    return { "app/Quomira100.1", std::move(text), std::move(bold) };
}

// Form1 with a fourth field and its caption, and a menu command more: a form
// the documents do not describe. The names added are no control names (they
// hold spaces) and the captions are in angle brackets, so that no real
// control a form gains, and the documents then name, can be taken for them.
constexpr auto form1WithMoreControls = [] {
    std::array<runtime::ControlDef, std::size(form1::controls) + 2> controls {};
    std::ranges::copy(form1::controls, controls.begin());
    controls[std::size(form1::controls)] = { .name = "made-up field",
        .kind = runtime::ControlKind::TextBox,
        .place = { 1920, 1200, 735, 285 },
        .tabIndex = 9 };
    controls[std::size(form1::controls) + 1] = { .name = "made-up caption",
        .kind = runtime::ControlKind::Label,
        .place = { 600, 1200, 1335, 255 },
        .tabIndex = 10,
        .caption = "<&made-up field>",
        .captionFor = "made-up field" };
    return controls;
}();
constexpr auto form1MoreMenu = [] {
    std::array<runtime::MenuCommandDef, std::size(form1::menu) + 1> menu {};
    std::ranges::copy(form1::menu, menu.begin());
    menu.back() = { .name = "made-up command", .caption = "<&made-up command>" };
    return menu;
}();

// frmAbout with a third button, and a field that no label names.
constexpr auto aboutWithMoreControls = [] {
    std::array<runtime::ControlDef, std::size(frm_about::controls) + 2> controls {};
    std::ranges::copy(frm_about::controls, controls.begin());
    controls[std::size(frm_about::controls)] = { .name = "made-up button",
        .kind = runtime::ControlKind::CommandButton,
        .place = { 1200, 1200, 1245, 345 },
        .tabIndex = 5,
        .caption = "<&made-up button>" };
    controls[std::size(frm_about::controls) + 1] = { .name = "made-up field",
        .kind = runtime::ControlKind::TextBox,
        .place = { 120, 1200, 1000, 285 },
        .tabIndex = 6 };
    return controls;
}();

} // namespace

TEST_CASE("the README and the manual page name every control the windows show")
{
    runtime::FormDef form1More = form1::form;
    form1More.controls = form1WithMoreControls;
    form1More.menu = form1MoreMenu;
    runtime::FormDef aboutMore = frm_about::form;
    aboutMore.controls = aboutWithMoreControls;
    const long fields = fieldCount(form1::form);

    // The faults each document is expected to have: none in the forms as they
    // are; the forms with controls added show that the check fails.
    struct Row
    {
        std::string_view name;
        runtime::FormDef form;
        bool mainWindow;
        Texts inReadme;
        Texts inManualPage;
    };
    const Texts form1Unnamed = { "names no <made-up field>", "names no <made-up command>" };
    Texts form1Miscounted = form1Unnamed;
    form1Miscounted.insert(
        "says " + std::to_string(fields) + " fields where Form1 has " + std::to_string(fields + 1));
    const Texts aboutUnnamed = { "names no <made-up button>",
        "names no (the field made-up field has no caption)" };
    const Row rows[] = {
        { "Form1", form1::form, true, {}, {} },
        { "frmAbout", frm_about::form, false, {}, {} },
        { "Form1 with a field and a menu command more", form1More, true, form1Unnamed,
            form1Miscounted },
        { "frmAbout with a button and a field more", aboutMore, false, aboutUnnamed, aboutUnnamed },
    };
    const Document documents[] = { readme(), manualPage() };
    for (const Row& row : rows)
        for (const Document& document : documents) {
            INFO(row.name, " in ", document.name,
                "; its bold texts: ", doctest::toString(document.bold));
            const Texts& expected = &document == documents ? row.inReadme : row.inManualPage;
            CHECK(faults(document, row.form, row.mainWindow) == expected);
        }
}

TEST_CASE("the README quotes System Info's report as the program shows it")
{
    CHECK(readme().text.find('"' + std::string(about::sysInfoUnavailable) + '"')
        != std::string::npos);
}

TEST_CASE("bold texts are read as the documents set them")
{
    CHECK(boldInMarkdown("press **Calculate**, then **Exit** and ** not closed")
        == Texts { "Calculate", "Exit" });
    CHECK(boldInRoff(".B System Info...\n.BR \"# of Years\" ,\n.BR Amount ,\n.BR lshw\\-gtk .\n"
                     ".I italic\n.B\n")
        == Texts { "System Info...", "# of Years", "Amount", "lshw-gtk" });
    CHECK(shown("&System Info...") == "System Info...");
    CHECK(fieldCountsSaid("with three fields, a button; Fields that are no number;\n"
                          "Four\nfields; 12 fields; one field; the fields; fieldset")
        == std::vector<int> { 3, 4, 12, 1 });
}

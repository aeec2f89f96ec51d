// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README and the manual page name the captions of the windows and the
// texts of the program's reports; these checks read them from the form
// descriptions and the expected reports, so that a caption or a text that
// changes there and not in the documents fails here.

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/form_layout.h"
#include "tests/support/stringify.h"
#include "tests/support/warnings.h"

#include <doctest/doctest.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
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
std::string shown(std::string_view caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

std::string captionText(const runtime::FormDef& form, std::string_view control)
{
    return shown(runtime::controlNamed(form, control).caption);
}

std::string menuCaption(const runtime::FormDef& form, std::string_view command)
{
    for (const runtime::MenuCommandDef& item : form.menu)
        if (item.name == command)
            return shown(item.caption);
    FAIL("the form ", std::string(form.name), " has no menu command ", std::string(command));
    return {};
}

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

} // namespace

TEST_CASE("the README names the captions and reports as the program shows them")
{
    const std::string readme = readSource("README.md");
    const Texts bold = boldInMarkdown(readme);
    for (const std::string& caption :
        { captionText(form1::form, "Command1"), menuCaption(form1::form, "Exit"),
            menuCaption(form1::form, "About"), captionText(frm_about::form, "cmdSysInfo") }) {
        CAPTURE(caption);
        CHECK_MESSAGE(bold.contains(caption), "its bold texts: ", doctest::toString(bold));
    }
    CHECK(
        readme.find('"' + std::string(testsupport::sysInfoUnavailable) + '"') != std::string::npos);
}

TEST_CASE("the manual page names the captions as the window shows them")
{
    const Texts bold = boldInRoff(readSource("app/Quomira100.1"));
    for (const std::string& caption :
        { captionText(form1::form, "Label1"), captionText(form1::form, "Label2"),
            captionText(form1::form, "Label3"), captionText(form1::form, "Command1"),
            captionText(form1::form, "Label4"), menuCaption(form1::form, "Exit"),
            menuCaption(form1::form, "About"), captionText(frm_about::form, "cmdSysInfo") }) {
        CAPTURE(caption);
        CHECK_MESSAGE(bold.contains(caption), "its bold texts: ", doctest::toString(bold));
    }
}

TEST_CASE("bold texts are read as the documents set them")
{
    CHECK(boldInMarkdown("press **Calculate**, then **Exit** and ** not closed")
        == Texts { "Calculate", "Exit" });
    CHECK(boldInRoff(".B System Info...\n.BR \"# of Years\" ,\n.BR Amount ,\n.BR lshw\\-gtk .\n"
                     ".I italic\n.B\n")
        == Texts { "System Info...", "# of Years", "Amount", "lshw-gtk" });
    CHECK(shown("&System Info...") == "System Info...");
}

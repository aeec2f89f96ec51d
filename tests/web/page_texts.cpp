// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes, as JSON, what the page's suites expect to find, taken from where
// the program keeps it: each form's caption, controls, tab order and menu
// from its description, the texts About's load sets, the warnings, System
// Info's report and the overflow error. The suites so restate none of them.

#include "about/form_load.h"
#include "about/frm_about_layout.h"
#include "about/sysinfo.h"
#include "app/form1_layout.h"
#include "app/project.h"
#include "calc/warnings.h"
#include "runtime/forms/form_rules.h"
#include "runtime/lang/event_handler.h"
#include "runtime/lang/program_end.h"
#include "runtime/web/markup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Builds one JSON object from nested string fragments and prints it to standard output in a single
// call. The functions for a form and for a message box return finished objects whose texts are
// already quoted here, so main places them in its format string without further quoting. About's
// load runs against plain text holders instead of controls, and what it set is read back from
// them.
std::string json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes get a backslash in front, and a line break becomes the two
        // characters \n, as JSON strings may not hold a raw one. The overflow prompt needs this:
        // it has two line breaks before its description. Other characters pass unchanged.
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::string form(const runtime::FormDef& form)
{
    std::string out = "{\"name\": " + json(form.name) + ", \"caption\": " + json(form.caption)
        + ", \"defaultButton\": " + json(form.defaultButton)
        + ", \"cancelButton\": " + json(form.cancelButton) + ", \"controls\": [";
    // The separator goes before each item but the first, so an empty list comes out as [] and no
    // comma trails. The flag must be set again before each list.
    bool first = true;
    for (const runtime::ControlDef& control : form.controls) {
        // The std::string is needed because the next operand is a literal too, and two character
        // pointers cannot be added. In the order lists below, json already returns a string.
        out += std::string(first ? "" : ", ") + "{\"name\": " + json(control.name)
            + ", \"kind\": \"" + runtime::web::kindName(control.kind)
            + "\", \"caption\": " + json(runtime::captionText(control.caption))
            + ", \"captionFor\": " + json(control.captionFor)
            + ", \"accessibleName\": " + json(control.accessibleName) + "}";
        first = false;
    }
    out += "], \"tabOrder\": [";
    first = true;
    // The two order lists hold names alone, which refer back to the objects in "controls".
    for (const runtime::ControlDef* control : runtime::tabOrder(form)) {
        out += (first ? "" : ", ") + json(control->name);
        first = false;
    }
    out += "], \"readingOrder\": [";
    first = true;
    // Unlike the tab order, this also names controls that Tab never reaches, such as labels.
    for (const runtime::ControlDef* control : runtime::readingOrder(form)) {
        out += (first ? "" : ", ") + json(control->name);
        first = false;
    }
    out += "], \"menu\": [";
    first = true;
    for (const runtime::MenuCommandDef& item : form.menu) {
        out += std::string(first ? "" : ", ") + "{\"name\": " + json(item.name)
            + ", \"caption\": " + json(runtime::captionText(item.caption)) + "}";
        first = false;
    }
    return out + "]}";
}

// Stands in for a control or form whose caption is set. It copies the characters, so the text
// stays valid after the caller's view has gone.
struct Text final : runtime::Caption
{
    void setCaption(std::string_view caption) override { text = caption; }
    std::string text;
};

std::string box(std::string_view title, std::string_view prompt)
{
    return "{\"title\": " + json(title) + ", \"prompt\": " + json(prompt) + "}";
}

} // namespace

// The program's end, which nothing here calls: every program links one.
void runtime::endProgram() { std::exit(0); }

int main()
{
    const runtime::ProjectDescription project = quomira100Project();
    Text caption, version, title;
    // The three holders have the same type, so a swapped order would still compile. It has to
    // match the names they are printed under: frmAbout, lblVersion, lblTitle.
    about::Form_Load({ caption, version, title }, project.app);
    // The error is only constructed, not thrown, to get the prompt the runtime would show for it.
    const std::string overflow =
        runtime::untrappedErrorPrompt(runtime::RuntimeError(runtime::RuntimeError::Overflow));
    // The eleven %s must match the arguments in number and order. The temporary strings behind
    // c_str() live until the whole call ends, so the pointers stay valid while printf reads them.
    std::printf("{\"appTitle\": %s,\n \"forms\": {\"Form1\": %s,\n  \"frmAbout\": %s},\n"
                " \"aboutLoaded\": {\"frmAbout\": %s, \"lblVersion\": %s, \"lblTitle\": %s},\n"
                " \"boxes\": {\"amount\": %s, \"year\": %s, \"rate\": %s, \"sysinfo\": %s,"
                " \"overflow\": %s}}\n",
        json(project.app.title).c_str(), form(form1::form).c_str(), form(frm_about::form).c_str(),
        json(caption.text).c_str(), json(version.text).c_str(), json(title.text).c_str(),
        box(calc::amountWarning.title, calc::amountWarning.prompt).c_str(),
        box(calc::yearWarning.title, calc::yearWarning.prompt).c_str(),
        box(calc::rateWarning.title, calc::rateWarning.prompt).c_str(),
        box(project.app.title, about::sysInfoUnavailable).c_str(),
        box(project.app.title, overflow).c_str());
    return 0;
}

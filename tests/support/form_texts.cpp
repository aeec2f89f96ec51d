// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the shell tests expect to see and hear, as shell assignments
// for them to eval: the main window's caption, client size in pixels, its
// controls' captions and its tab order, from the form description, and the
// amount warning,
// from the tests' own table of the warnings. The tests so name no caption,
// size or warning of their own.

#include "app/form1_layout.h"
#include "calc/warnings.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// NAME='TEXT', the text in single quotes, each of its own as '\''.
void assign(std::string_view name, std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += '\'';
    std::printf("%.*s=%s\n", int(name.size()), name.data(), quoted.c_str());
}

} // namespace

int main()
{
    assign("Form1", form1::form.caption);
    assign("Form1_width", std::to_string(runtime::twipsToPixels(form1::form.clientWidth)));
    assign("Form1_height", std::to_string(runtime::twipsToPixels(form1::form.clientHeight)));
    for (const runtime::ControlDef& control : form1::form.controls)
        if (!control.caption.empty())
            assign(control.name, control.caption);
    std::string order;
    for (const runtime::ControlDef* control : runtime::tabOrder(form1::form))
        order += (order.empty() ? "" : " ") + std::string(control->name);
    assign("Form1_tab_order", order);
    assign("amount_title", calc::amountWarning.title);
    assign("amount_prompt", calc::amountWarning.prompt);
    return 0;
}

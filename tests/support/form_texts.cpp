// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the texts that the shell tests expect to see and hear, as shell
// assignments for them to eval: the main window's caption and its controls'
// captions, from the form description, and the input warnings, from the
// tests' own table of them. The tests so name no caption or warning of their
// own.

#include "app/form1_layout.h"
#include "tests/support/warnings.h"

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
    for (const runtime::ControlDef& control : form1::form.controls)
        if (!control.caption.empty())
            assign(control.name, control.caption);
    assign("amount_title", testsupport::amountWarning.title);
    assign("amount_prompt", testsupport::amountWarning.prompt);
    return 0;
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks the main window for a control by a name it lacks ("Nope"), or for a
// text box by the name of its button: both are faults of the program, which
// the runtime ends saying what was asked for.
#include "app/form1_layout.h"
#include "runtime/win32/forms.h"
#include "runtime/win32/startup.h"

#include <string_view>

int main(int argc, char** argv)
{
    runtime::win32::startThread();
    runtime::win32::FormWindow window(form1::form);
    if (argc > 1 && std::string_view(argv[1]) == "text-box")
        window.textBox("Command1");
    else
        window.control("Nope");
    return 0;
}

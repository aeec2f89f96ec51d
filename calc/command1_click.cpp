// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/command1_click.h"

#include "calc/growth.h"
#include "calc/input_checks.h"

namespace calc {

void Command1_Click(const Form1Controls& form)
{
    form.Picture1.cls();
    checkInputs(form);
    // Every year literal is compared, with no early exit; as the years field
    // does not change during a press, at most one of them matches.
    for (int year = 1; year <= 6; ++year) {
        if (form.Y.text() == yearLiteral(year))
            runtime::print(form.Picture1, "$", directValue(form, year));
    }
    chainValues(form);
}

} // namespace calc

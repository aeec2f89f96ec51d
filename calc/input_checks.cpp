// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/input_checks.h"

#include "calc/warnings.h"
#include "runtime/lang/number_text.h"

namespace calc {

using runtime::isNumeric;
using runtime::MessageBoxes;
using runtime::toNumber;

namespace {

void warn(const Form1Controls& form, const Warning& warning)
{
    form.boxes.msgBox(warning.prompt, MessageBoxes::OkOnly, warning.title);
}

} // namespace

void checkInputs(const Form1Controls& form)
{
    // Each step reads its field afresh; a warning comes before the repair of
    // its field, so the text as typed is still there while the box is open.
    if (!isNumeric(form.A.text()))
        warn(form, amountWarning);
    if (!isNumeric(form.A.text()))
        form.A.setText("0");
    if (!isNumeric(form.Y.text()))
        form.Y.setText("0");
    if (!isNumeric(form.R.text()))
        form.R.setText("0");

    if (toNumber(form.Y.text()) > 100.0)
        warn(form, yearWarning);
    if (toNumber(form.Y.text()) < 1.0)
        warn(form, yearWarning);
    if (toNumber(form.R.text()) > 2.0)
        warn(form, rateWarning);
    if (toNumber(form.R.text()) < 0.001)
        warn(form, rateWarning);
}

} // namespace calc

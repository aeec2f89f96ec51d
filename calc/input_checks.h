// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/form1_controls.h"

namespace calc {

// Warns about an amount that is no number, a year outside 1 to 100 and a rate
// outside 0.001 to 2, in that order, and sets each field that is no number to
// "0". Never stops the calculation.
void checkInputs(const Form1Controls& form);

} // namespace calc

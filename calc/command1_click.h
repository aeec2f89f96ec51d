// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/form1_controls.h"

namespace calc {

// The Calculate button: clears the output box, checks the fields, and prints
// "$" and the amount grown over the years in the years field, if it names one
// of them exactly ("1" to "100"). A result beyond the double range raises
// Overflow, with no line printed for it.
void Command1_Click(const Form1Controls& form);

} // namespace calc

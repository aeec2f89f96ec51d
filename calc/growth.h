// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/form1_controls.h"

#include <string_view>

namespace calc {

// The year literals "1" to "100" that the years field is compared with.
std::string_view yearLiteral(int year);

// The amount grown over 1 to 6 years, D(k) = D(k-1) + r * D(k-1) with D(0) the
// amount, evaluated from fresh reads of the rate and amount fields.
double directValue(const Form1Controls& form, int year);

// Computes the chained values of years 6 to 99 from the fields and, if the
// years field names a year from 7 to 100, prints that year's line.
void chainValues(const Form1Controls& form);

} // namespace calc

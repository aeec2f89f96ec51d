// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Reads a field text as a number, independent of the locale:
//   [blanks] [+|-] [$] (digits [. [digits]] | . digits) [(e|E) [+|-] digits] [blanks]
// The integer digits may be grouped with "," in strict groups of three after a
// first group of one to three digits that does not begin with 0. The
// value is the correctly rounded double; a text whose value lies beyond the
// double range is not a number, one that underflows reads as 0 or a subnormal.
std::optional<double> parseNumber(std::string_view text);

// The numeric test and the conversion share the parser above, so every text
// that passes the test converts without error.
inline bool isNumeric(std::string_view text) { return parseNumber(text).has_value(); }

// Text-to-number conversion; a text that is not a number raises Type mismatch.
double toNumber(std::string_view text);

// The text a printed number takes: the shortest decimal that reads back to the
// same double, in fixed notation for 1e-6 <= |x| < 1e21 and in exponent form
// ("1e+21", "1.5e-7") otherwise. Both zeros print as "0". An infinity or NaN
// has no text: it raises the overflow error.
std::string numberToText(double value);

} // namespace runtime

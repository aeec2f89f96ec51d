// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// An independent reading of a number text's value: strtod, which rounds
// correctly in glibc, on the text without its blanks, "$" and group
// separators, in the C locale the tests run in. Empty where the value lies
// beyond the double range.
inline std::optional<double> referenceValue(std::string_view text)
{
    std::string cleaned;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '$' && c != ',')
            cleaned.push_back(c);
    errno = 0;
    const double value = std::strtod(cleaned.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/lang/number_text.h"

#include "runtime/lang/error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>

namespace runtime {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i < n && text[i] == '$')
        ++i;

    const std::size_t mantissaStart = i;
    std::size_t integerDigits = 0;
    std::size_t groupDigits = 0;
    bool grouped = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            ++integerDigits;
            ++groupDigits;
        } else if (text[i] == ',') {
            // One to three digits before the first separator, not beginning
            // with 0 (nobody groups a leading zero: "0,001" is a decimal
            // comma), and three after each.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)
                || (!grouped && text[mantissaStart] == '0'))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;
    std::size_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(text[i]); ++i)
            ++fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    const std::size_t numberEnd = i;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n)
        return std::nullopt;

    // from_chars takes neither a leading "+" nor group separators: hand it the
    // bare digits, and drop the separators only when there are any.
    std::string_view number = text.substr(mantissaStart, numberEnd - mantissaStart);
    std::string ungrouped;
    if (grouped) {
        ungrouped.reserve(number.size());
        for (char c : number) {
            if (c != ',')
                ungrouped.push_back(c);
        }
        number = ungrouped;
    }
    // fast_float rounds correctly, gives an infinity beyond the range and 0 or
    // a subnormal below it, the same on every platform.
    double value = 0;
    const auto [end, error] =
        fast_float::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

double toNumber(std::string_view text)
{
    if (const auto value = parseNumber(text))
        return *value;
    throw RuntimeError(RuntimeError::TypeMismatch);
}

std::string numberToText(double value)
{
    // A value beyond the range has no number text; no line may show one.
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    if (value == 0)
        return "0";
    std::string out;
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    // The shortest digits that read back to the same double (dragonbox), laid
    // out as ECMAScript does.
    const auto decimal = jkj::dragonbox::to_decimal(value);
    std::array<char, 24> buffer;
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), decimal.significand).ptr;
    const std::string_view digits(buffer.data(), end - buffer.data());
    const int exponent = decimal.exponent + static_cast<int>(digits.size()) - 1;
    const int k = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point

    if (k <= point && point <= 21) {
        out += digits;
        out.append(point - k, '0');
    } else if (0 < point && point <= 21) {
        out.append(digits, 0, point);
        out.push_back('.');
        out.append(digits, point);
    } else if (-6 < point && point <= 0) {
        out += "0.";
        out.append(-point, '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(exponent < 0 ? '-' : '+');
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return out;
}

} // namespace runtime

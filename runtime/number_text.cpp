// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/number_text.h"

#include "runtime/error.h"

#include <array>
#include <charconv>
#include <cmath>

namespace runtime {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the first significant digit of a mantissa and
// exponent that the parser has already checked; only asked for values that
// lie beyond the double range, to tell overflow from underflow.
long long magnitude(std::string_view mantissa, std::string_view exponent)
{
    long long exp = 0;
    bool negativeExp = false;
    for (char c : exponent) {
        if (c == '-')
            negativeExp = true;
        else if (isDigit(c) && exp < 1'000'000'000)
            exp = exp * 10 + (c - '0');
    }
    if (negativeExp)
        exp = -exp;

    const auto point = mantissa.find('.');
    const auto integer = mantissa.substr(0, point);
    long long remaining = 0;
    for (char c : integer)
        remaining += isDigit(c);
    for (char c : integer) {
        if (c == ',')
            continue;
        --remaining;
        if (c != '0')
            return remaining + exp;
    }
    if (point != std::string_view::npos) {
        long long place = -1;
        for (char c : mantissa.substr(point + 1)) {
            if (c != '0')
                return place + exp;
            --place;
        }
    }
    return 0;
}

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
    const std::size_t mantissaEnd = i;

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
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const auto mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        const auto exponent = text.substr(mantissaEnd, numberEnd - mantissaEnd);
        if (magnitude(mantissa, exponent) > 0)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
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
    // The shortest round-trip form, "d.ddde+XX", laid out as ECMAScript does.
    std::array<char, 32> buffer;
    const auto end = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific)
                         .ptr;
    const std::string_view scientific(buffer.data(), end - buffer.data());
    const auto e = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[0]);
    if (e > 1)
        digits.append(scientific.substr(2, e - 2));
    int exponent = 0;
    const char* exponentStart = scientific.data() + e + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, end, exponent);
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

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/lang/error.h"
#include "runtime/lang/number_text.h"
#include "tests/support/bits.h"
#include "tests/support/reference_number.h"
#include "tests/support/stringify.h"

#include <cmath>
#include <cstdint>
#include <doctest/doctest.h>
#include <limits>
#include <random>
#include <regex>
#include <string>

using runtime::numberToText;
using runtime::parseNumber;

namespace {

// Comparing the bit patterns as integers tells 0.0 from -0.0, which == on doubles holds equal, and
// shows a difference in the last binary digit.
std::uint64_t bits(double value) { return testsupport::bitsOf(value); }

} // namespace

// Each row goes through both parseNumber and isNumeric, since the two must agree on what counts as
// a number.
TEST_CASE("parses numbers")
{
    struct Row
    {
        std::string_view name;
        std::string_view text;
        double value;
    };
    // The rows at the ends of the range treat the two sides differently. The largest double is
    // still read, and a value too small, such as 1e-400, is read as zero with its sign kept rather
    // than refused. A zero stays zero however huge its exponent.
    const Row rows[] = {
        { "integer", "5", 5.0 },
        { "blanks around", " \t5 \t", 5.0 },
        { "plus sign", "+5", 5.0 },
        { "minus sign", "-5", -5.0 },
        { "dollar", "$5", 5.0 },
        { "sign then dollar", "-$5.5", -5.5 },
        { "trailing point", "5.", 5.0 },
        { "leading point", ".001", 0.001 },
        { "rate bound", "0.001", 0.001 },
        { "leading zeros", "05", 5.0 },
        { "exponent", "1e1", 10.0 },
        { "signed exponent", "2.5E+2", 250.0 },
        { "negative exponent", "1e-2", 0.01 },
        { "one group", "1,000", 1000.0 },
        { "groups and fraction", "12,345,678.5", 12345678.5 },
        { "two digits in the first group", "12,345.5", 12345.5 },
        { "group of zeros after the first", "1,000,000", 1000000.0 },
        { "half year", "50.5", 50.5 },
        { "correctly rounded", "0.1", 0.1 },
        { "largest double", "1.7976931348623157e308", std::numeric_limits<double>::max() },
        { "smallest subnormal", "4.9e-324", std::numeric_limits<double>::denorm_min() },
        { "underflow to zero", "1e-400", 0.0 },
        { "negative underflow", "-1e-400", -0.0 },
        { "zero with huge exponent", "0e99999999999999999999", 0.0 },
    };
    for (const Row& row : rows) {
        INFO(row.name, ": \"", row.text, "\"");
        const auto parsed = parseNumber(row.text);
        REQUIRE(parsed.has_value());
        // A plain == would let the negative underflow row pass with 0.0 where -0.0 is expected.
        CHECK(testsupport::exact(*parsed) == testsupport::exact(row.value));
        CHECK(runtime::isNumeric(row.text));
    }
}

TEST_CASE("rejects texts that are no numbers")
{
    // A text too large for a double, 1e400, is refused, although 1e-400 above is read as zero.
    // With commas, each group after the first needs exactly three digits, so "1,5", "1,00" and
    // "1,0000" fail, and so does a comma with nothing before or after it.
    for (const std::string_view text : { "", "   ", "inf", "nan", "0x10", "&H10", "5%", "1.2.3",
             "1e", "1e+", "--1", "+-1", "-", ".", "$", "$-5", "5$", "1,5", "1,00", ",100", "1,0000",
             "1,000,00", "1,000,", "1 000", "e5", "1e1.5", "1e400", "-1e400", "abc", "5 years",
             // A first group that begins with 0: a comma-decimal number, not
             // a grouped one.
             "0,001", "00,100", "0,000", "01,000", "$0,500", "-0,001", "0,001.5", "0,000,000" }) {
        INFO("\"", text, "\"");
        CHECK_FALSE(parseNumber(text).has_value());
        CHECK_FALSE(runtime::isNumeric(text));
    }
}

// Inputs of about a million characters must be read or refused by the same rules as short ones,
// with no limit on length that changes the answer.
TEST_CASE("long texts")
{
    constexpr std::size_t megabyte = 1 << 20;
    // The text is an owning string, not a view as in the other tables, because the rows are put
    // together at run time and a view would outlive the temporary it points into.
    struct Row
    {
        std::string_view name;
        std::string text;
        bool isNumber;
        // Read only when isNumber is true; the other rows carry 0.0 as a filler.
        double value;
    };
    const Row rows[] = {
        { "leading zeros", std::string(megabyte, '0') + "1", true, 1.0 },
        { "tiny fraction", "0." + std::string(megabyte, '0') + "1", true, 0.0 },
        { "digits beyond the range", std::string(megabyte, '9'), false, 0.0 },
        { "long exponent", "1e-" + std::string(megabyte, '9'), true, 0.0 },
        { "letters", std::string(megabyte, 'x'), false, 0.0 },
        { "digits then a letter", std::string(megabyte, '1') + "x", false, 0.0 },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto parsed = parseNumber(row.text);
        // REQUIRE ends the test case on a mismatch, so the check below dereferences parsed only
        // when it holds a value.
        REQUIRE(parsed.has_value() == row.isNumber);
        if (row.isNumber)
            CHECK(testsupport::exact(*parsed) == testsupport::exact(row.value));
    }
}

TEST_CASE("conversion of a text that is no number raises a type mismatch")
{
    CHECK(runtime::toNumber(" 2.5 ") == 2.5);
    try {
        runtime::toNumber("2.5x");
        // Reached only if toNumber returned. FAIL leaves by doctest's own exception, which the
        // handler for RuntimeError does not catch.
        FAIL("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        CHECK(error.number() == 13);
        CHECK(error.description() == "Type mismatch");
    }
}

// The expected texts fix both the digits and the point where the notation changes from fixed to
// exponent form.
TEST_CASE("prints the shortest text that reads back")
{
    struct Row
    {
        std::string_view name;
        double value;
        std::string text;
    };
    // Fixed notation runs from 1e-6 to just below 1e21: 0.000001 and the 21 digits of
    // 123456789012345680000 are written out, while 1.5e-7 and 1e21 take an exponent. Negative zero
    // loses its sign. The smallest subnormal prints as 5e-324, one digit being enough to read back
    // the same double.
    const Row rows[] = {
        { "integer", 110.0, "110" },
        { "seventeen digits", 177.15609999999998, "177.15609999999998" },
        { "fraction", 1157.625, "1157.625" },
        { "tenth", 0.1, "0.1" },
        { "negative", -100.0, "-100" },
        { "zero", 0.0, "0" },
        { "negative zero", -0.0, "0" },
        { "largest fixed", 123456789012345680000.0, "123456789012345680000" },
        { "smallest exponent form above", 1e21, "1e+21" },
        { "large", 2.187e303, "2.187e+303" },
        { "smallest fixed", 1e-6, "0.000001" },
        { "small fixed", 0.000001234, "0.000001234" },
        { "below fixed", 1.5e-7, "1.5e-7" },
        { "subnormal", std::numeric_limits<double>::denorm_min(), "5e-324" },
        { "largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308" },
        { "negative exponent form", -2.5e-10, "-2.5e-10" },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(numberToText(row.value) == row.text);
    }
}

TEST_CASE("a value beyond the range has no text: printing it raises the overflow error")
{
    struct Row
    {
        std::string_view name;
        double value;
    };
    const Row rows[] = {
        { "infinity", std::numeric_limits<double>::infinity() },
        { "negative infinity", -std::numeric_limits<double>::infinity() },
        { "not a number", std::numeric_limits<double>::quiet_NaN() },
        { "negative not a number", -std::numeric_limits<double>::quiet_NaN() },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        try {
            const std::string text = numberToText(row.value);
            // FAIL_CHECK notes the failure and goes on, so one value that prints does not keep the
            // remaining rows from being tried.
            FAIL_CHECK("printed as \"", text, "\"");
        } catch (const runtime::RuntimeError& error) {
            CHECK(error.number() == runtime::RuntimeError::Overflow);
            CHECK(error.description() == "Overflow");
        }
    }
}

TEST_CASE("every printed number reads back to the same double")
{
    // Random bit patterns cover every exponent, subnormals and both signs.
    std::mt19937_64 random(20261222);
    // The generator has a fixed seed, so each run tries the same 200000 patterns and a failure can
    // be repeated.
    for (int i = 0; i < 200000; ++i) {
        const double value = testsupport::doubleOf(random());
        // Patterns with all exponent bits set are infinities or not-a-numbers. Printing those
        // raises the overflow error, which would end this test.
        if (!std::isfinite(value))
            continue;
        const std::string text = numberToText(value);
        const auto parsed = parseNumber(text);
        // Negative zero prints as "0" and so reads back as positive zero; the expected value is
        // adjusted for that single case. All other values must match bit for bit, sign included.
        if (!parsed || bits(*parsed) != bits(value == 0 ? 0.0 : value))
            FAIL(text, " does not read back");
    }
}

TEST_CASE("texts near numbers follow the grammar")
{
    // An independent reading of the grammar: a regular expression for the
    // form, strtod (correctly rounded, in the C locale) for the value.
    const std::regex grammar(
        R"(^[ \t]*[+-]?\$?(([1-9]\d{0,2}(,\d{3})+|\d+)(\.\d*)?|\.\d+)([eE][+-]?\d+)?[ \t]*$)");
    // Gives no value for a text outside the form, without asking referenceValue. In the pattern
    // only a first group starting with 1 to 9 may be followed by commas, so "1,000" matches and
    // "0,000" does not.
    const auto reference = [&](const std::string& text) -> std::optional<double> {
        return std::regex_match(text, grammar) ? referenceValue(text) : std::nullopt;
    };

    // Texts made of the pieces numbers are made of, in any order.
    std::mt19937 random(1222);
    // Pieces are chosen to meet at the edges of the grammar and the range: "1" then ",000" is a
    // grouped number, "0" then ",000" is none, "9" then "e308" is too large for a double, and "1"
    // then "e-330" is too small for anything but zero.
    const char* pieces[] = { "0", "1", "9", "000", "123", "99999999999999999999", ",", ",000", ".",
        "e", "E", "+", "-", "$", " ", "\t", "e308", "e-330", "e99999", "x", "%" };
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        // Between one and seven pieces, so the text is never empty.
        const int count = 1 + static_cast<int>(random() % 7);
        for (int piece = 0; piece < count; ++piece)
            text += pieces[random() % std::size(pieces)];
        const auto expected = reference(text);
        const auto parsed = parseNumber(text);
        // Three things must hold: both readings accept or both refuse, isNumeric agrees with
        // parseNumber, and accepted values have the same bits. The first test comes before the
        // dereferences, so expected holds a value whenever parsed does.
        if (parsed.has_value() != expected.has_value()
            || runtime::isNumeric(text) != parsed.has_value()
            || (parsed && bits(*parsed) != bits(*expected)))
            FAIL("\"", text, "\" read wrongly");
    }
}

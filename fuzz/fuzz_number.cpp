// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number parser: the numeric test and the conversion agree, every value
// is the correctly rounded value of its digits, and every printed number
// reads back to the very same double.
#include "runtime/lang/error.h"
#include "runtime/lang/number_text.h"
#include "tests/support/bits.h"
#include "tests/support/reference_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Checks the number functions against one another on the same bytes and aborts the process at the
// first disagreement, after printing the text concerned. The bytes are first read as text: what
// parses is compared bit for bit with a reference value, then printed and parsed back. An input
// exactly the size of a double is afterwards also read as one, so that printing is tried on bit
// patterns directly.
[[noreturn]] void fail(const char* what, std::string_view text)
{
    __builtin_printf("%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void printedReadsBack(double value, std::string_view from)
{
    const std::string printed = runtime::numberToText(value);
    const auto back = runtime::parseNumber(printed);
    // Bits are compared because == would let -0.0 pass for 0.0; a value of -0.0 is expected to
    // read back as plain 0.0.
    if (!back || testsupport::bitsOf(*back) != testsupport::bitsOf(value == 0 ? 0.0 : value))
        fail("printed number does not read back", from);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = runtime::parseNumber(text);
    if (runtime::isNumeric(text) != parsed.has_value())
        fail("numeric test and parser disagree", text);
    try {
        const double converted = runtime::toNumber(text);
        if (!parsed || testsupport::bitsOf(converted) != testsupport::bitsOf(*parsed))
            fail("conversion differs from the parser", text);
    } catch (const runtime::RuntimeError&) {
        // A refusal is right only when the parser found no number either.
        if (parsed)
            fail("conversion refused a number", text);
    }
    if (parsed) {
        if (!std::isfinite(*parsed))
            fail("parsed a value beyond the range", text);
        const auto expected = referenceValue(text);
        if (!expected || testsupport::bitsOf(*expected) != testsupport::bitsOf(*parsed))
            fail("value is not the correctly rounded one", text);
        printedReadsBack(*parsed, text);
    }
    if (size == sizeof(double)) {
        double value;
        // Copying the bytes avoids assuming that data is aligned for a double.
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            printedReadsBack(value, text);
        } else {
            // Infinities and NaN must raise Overflow. A normal return reaches fail, which aborts
            // rather than throws, so the handler below does not catch it.
            try {
                runtime::numberToText(value);
                fail("a value beyond the range was printed", text);
            } catch (const runtime::RuntimeError& error) {
                if (error.number() != runtime::RuntimeError::Overflow)
                    fail("a value beyond the range raised another error", text);
            }
        }
    }
    return 0;
}

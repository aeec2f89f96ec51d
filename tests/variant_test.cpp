// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/controls.h"
#include "runtime/lang/error.h"
#include "runtime/lang/event_handler.h"
#include "runtime/lang/variant.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/stringify.h"

#include <cmath>
#include <doctest/doctest.h>
#include <limits>
#include <string>
#include <vector>

using runtime::RuntimeError;
using runtime::Variant;

namespace {

// Checks a Variant's arithmetic, printing and transfer, and how an event handler ends when an
// error is raised inside it. The two arithmetic cases send tables of rows through varMul or
// varAdd, picked by a flag, and compare either the result or the error raised. The cases after
// them cover values no double calculation should print, what remains in a source once its value
// has gone elsewhere, and the message box an untrapped error leaves. Each case builds its own
// values, so their order does not matter.
Variant text(const char* value) { return Variant(std::string(value)); }

} // namespace

TEST_CASE("variant multiply and add")
{
    struct Row
    {
        std::string_view name;
        bool multiply;
        Variant left, right, result;
    };
    // Multiplying reads text on either side as a number, so "2" times " 3 " gives 6 despite the
    // spaces. Adding does so only beside a number: "1,000" plus 1 gives 1001, while "1" plus "2"
    // gives the text "12". An empty Variant counts as 0 in a product and as no text in a join.
    const Row rows[] = {
        { "double times text", true, Variant(100.0), text("0.1"), Variant(10.0) },
        { "text times text", true, text("2"), text(" 3 "), Variant(6.0) },
        { "empty times double", true, Variant(), Variant(5.0), Variant(0.0) },
        { "double plus double", false, Variant(0.1), Variant(0.2), Variant(0.1 + 0.2) },
        { "text plus double", false, text("1,000"), Variant(1.0), Variant(1001.0) },
        { "text plus text joins", false, text("1"), text("2"), text("12") },
        { "empty plus text joins", false, Variant(), text("1A"), text("1A") },
        { "underflow is no error", true, Variant(1e-300), Variant(1e-300), Variant(0.0) },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const Variant actual = row.multiply ? runtime::varMul(row.left, row.right)
                                            : runtime::varAdd(row.left, row.right);
        // The type is compared as well as the text, because a number 12 and a text "12" can read
        // the same.
        CHECK(actual.type() == row.result.type());
        CHECK(actual.toText() == row.result.toText());
    }
}

TEST_CASE("variant arithmetic raises run-time errors")
{
    struct Row
    {
        std::string_view name;
        bool multiply;
        Variant left, right;
        int number;
        std::string description;
    };
    // The largest double is about 1.8e308, so 2e308 and 3.4e308 both overflow. Empty text is
    // refused beside a number, unlike the empty Variant that counted as 0 above.
    const Row rows[] = {
        { "product beyond the range", true, Variant(1e308), text("2"), 6, "Overflow" },
        { "sum beyond the range", false, Variant(1.7e308), Variant(1.7e308), 6, "Overflow" },
        { "text that is no number", true, Variant(1.0), text("abc"), 13, "Type mismatch" },
        { "empty text beside a number", false, text(""), Variant(1.0), 13, "Type mismatch" },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        try {
            row.multiply ? runtime::varMul(row.left, row.right)
                         : runtime::varAdd(row.left, row.right);
            // Reached only when the call returned normally. FAIL_CHECK records the failure without
            // ending the case, so the remaining rows still run.
            FAIL_CHECK("no run-time error");
        } catch (const RuntimeError& error) {
            CHECK(error.number() == row.number);
            CHECK(error.description() == row.description);
        }
    }
}

TEST_CASE("a value beyond the range is never printed")
{
    // Nothing in the calculation lets one through; if anything ever did, the
    // print raises the overflow error and leaves no line.
    for (const double value : { std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        INFO(value);
        // A new box for each value, so that the check for no lines covers just the two prints
        // below, one of a plain double and one of a Variant.
        runtime::PlainPictureBox box;
        CHECK_THROWS_AS(runtime::print(box, "$", value), RuntimeError);
        CHECK_THROWS_AS(runtime::print(box, "$", Variant(value)), RuntimeError);
        CHECK(box.lines().empty());
    }
}

TEST_CASE("assign empties its source, copy does not")
{
    Variant source(2.5);
    Variant destination(std::string("old"));
    // The destination comes first. It already holds a text, so the move also has to replace a
    // value of another type.
    runtime::varMove(destination, source);
    CHECK(source.isEmpty());
    CHECK(destination == Variant(2.5));

    Variant copy;
    runtime::varDup(copy, destination);
    CHECK(copy == Variant(2.5));
    CHECK(destination == Variant(2.5));
}

TEST_CASE("assign and move leave the value in its destination and the source empty")
{
    // Each value is put onto each, itself included, in both ways: 2 x 5 x 5 = 50 combinations. The
    // negative zero needs the sign check below, since doubles compare -0.0 and 0.0 as equal. The
    // long text makes the string use storage outside itself.
    const Variant values[] = { Variant(), Variant(-0.0), Variant(7.25), text(""),
        text("a text too long for any small-string buffer") };
    for (const bool assign : { true, false }) {
        for (const Variant& before : values) {
            for (const Variant& moved : values) {
                INFO((assign ? "assign " : "move ")
                    << moved.toText() << " onto " << before.toText());
                // Both sides are copies, so the shared table stays intact and can serve as the
                // expected value.
                Variant destination = before;
                Variant source = moved;
                if (assign)
                    runtime::varMove(destination, source);
                else
                    destination = std::move(source);
                CHECK(destination == moved);
                CHECK(source.isEmpty());
                // The sign of a zero survives.
                if (const double* number = destination.number())
                    CHECK(std::signbit(*number) == std::signbit(*moved.number()));
            }
        }
    }
}

TEST_CASE("an untrapped error ends only the handler")
{
    RecordingMessageBoxes boxes;
    bool ranOn = false;
    runtime::runEventHandler(boxes, [&] {
        // The product would be 1e309, so the error leaves the lambda before the flag is set.
        runtime::varMul(Variant(1e308), Variant(10.0));
        ranOn = true;
    });
    CHECK_FALSE(ranOn);
    const std::vector<RecordingMessageBoxes::Box> expected { { "Run-time error '6':\n\nOverflow", 0,
        std::nullopt } };
    CHECK(boxes.boxes == expected);

    // A handler that raises nothing shows nothing.
    runtime::runEventHandler(boxes, [&] { ranOn = true; });
    // The flag was still false before this second handler, so it proves that the handler ran. The
    // one box counted next is the first handler's.
    CHECK(ranOn);
    CHECK(boxes.boxes.size() == 1);
}

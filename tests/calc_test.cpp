// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/command1_click.h"
#include "calc/growth.h"
#include "runtime/event_handler.h"
#include "runtime/number_text.h"
#include "tests/support/recording_message_boxes.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using runtime::PlainPictureBox;
using runtime::PlainTextBox;
using Texts = std::vector<std::string>;

namespace {

// The main window without a window: three fields, the output box and the
// message boxes the press shows, untrapped run-time errors included.
struct Press
{
    PlainTextBox Y, R, A;
    PlainPictureBox Picture1;
    RecordingMessageBoxes boxes;

    Press(const std::string& years, const std::string& rate, const std::string& amount)
        : Y(years)
        , R(rate)
        , A(amount)
    {
    }

    void click()
    {
        runtime::runEventHandler(boxes, [this] {
            calc::Command1_Click({ Y, R, A, Picture1, boxes });
        });
    }

    std::string line() const
    {
        std::string joined;
        for (const auto& line : Picture1.lines())
            joined += (joined.empty() ? "" : "\n") + line;
        return joined;
    }

    Texts shown() const
    {
        Texts shown;
        for (const auto& box : boxes.boxes)
            shown.push_back(box.title.value_or("(application title)") + ": " + box.prompt);
        return shown;
    }
};

const std::string amountWarning = "Error: Enter amount: Enter Correct amount";
const std::string yearWarning = "Error: Enter year: Enter year (1-100)";
const std::string rateWarning = "Error: Enter rate: Enter rate (.001-2.000)";
const std::string overflow = "(application title): Run-time error '6':\n\nOverflow";

// The grown amount by the recurrence itself, one rounded product and one
// rounded sum a year.
double grown(double amount, double rate, int years)
{
    double value = amount;
    for (int year = 1; year <= years; ++year)
        value = value + rate * value;
    return value;
}

// A text box that counts how often its text is read.
class CountingTextBox final : public runtime::TextBox
{
public:
    explicit CountingTextBox(std::string text)
        : text_(std::move(text))
    {
    }
    const std::string& text() const override
    {
        ++reads;
        return text_;
    }
    void setText(std::string_view text) override { text_ = text; }
    mutable int reads = 0;

private:
    std::string text_;
};

bool contains(const Texts& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST_CASE("prints the grown amount")
{
    struct Row
    {
        std::string_view name;
        const char* years;
        const char* rate;
        const char* amount;
        const char* line;
    };
    const Row rows[] = {
        { "year 1 is exactly 110", "1", "0.1", "100", "$110" },
        { "year 6 sums products, not powers", "6", "0.1", "100", "$177.15609999999998" },
        { "5% year 1", "1", "0.05", "1000", "$1050" },
        { "5% year 2", "2", "0.05", "1000", "$1102.5" },
        { "5% year 3", "3", "0.05", "1000", "$1157.625" },
        { "rate 0 direct", "4", "0", "250", "$250" },
        { "rate 0 chained", "100", "0", "250", "$250" },
        { "rate -1 direct", "3", "-1", "250", "$0" },
        { "rate -1 chained", "50", "-1", "250", "$0" },
        { "amount 0", "100", "2", "0", "$0" },
        { "negative amount", "2", "0.1", "-100", "$-121" },
        { "grouped amount", "1", "0.1", "$1,000", "$1100" },
        { "subnormal amount", "2", "0.5", "4e-323", "$9e-323" },
        { "rounds to zero", "1", "0.001", "5e-324", "$5e-324" },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        Press press(row.years, row.rate, row.amount);
        press.click();
        CHECK(press.line() == row.line);
        CHECK_FALSE(contains(press.shown(), overflow));
    }
}

TEST_CASE("every year follows the recurrence")
{
    struct Row
    {
        std::string_view name;
        const char* rate;
        const char* amount;
    };
    const Row rows[] = {
        { "10% of 100", "0.1", "100" },
        { "5% of 1000", "0.05", "1000" },
        { "7.5% of 12345.67", "0.075", "12345.67" },
        { "rate 2 of 1", "2", "1" },
        { "0.1% of 3", "0.001", "3" },
    };
    for (const Row& row : rows) {
        const double r = runtime::toNumber(row.rate);
        const double a = runtime::toNumber(row.amount);
        for (int year = 1; year <= 100; ++year) {
            INFO(row.name, ", year ", year);
            Press press(std::to_string(year), row.rate, row.amount);
            press.click();
            CHECK(press.line() == "$" + runtime::numberToText(grown(a, r, year)));
            CHECK(press.boxes.boxes.empty());
        }
    }
}

TEST_CASE("year texts that name no year print nothing")
{
    struct Row
    {
        const char* years;
        Texts shown;
    };
    std::vector<Row> rows;
    for (const char* years :
        { "05", " 5", "5 ", "5.0", "+5", "1e1", "07", "7.0", " 7", "50.5", "100.0" })
        rows.push_back({ years, {} });
    rows.push_back({ "0", { yearWarning } });
    rows.push_back({ "101", { yearWarning } });
    rows.push_back({ "five", { yearWarning } }); // letters become 0
    for (const Row& row : rows) {
        INFO("\"", std::string(row.years), "\"");
        Press press(row.years, "0.1", "100");
        press.Picture1.printLine("$1 from an earlier press");
        press.click();
        CHECK(press.line() == "");
        CHECK(press.shown() == row.shown);
    }
}

TEST_CASE("input checks")
{
    struct Row
    {
        std::string_view name;
        const char* years;
        const char* rate;
        const char* amount;
        Texts shown;
        Texts fieldsAfter; // years, rate, amount
    };
    const Row rows[] = {
        { "all empty", "", "", "", { amountWarning, yearWarning, rateWarning }, { "0", "0", "0" } },
        { "amount letters", "5", "0.1", "abc", { amountWarning }, { "5", "0.1", "0" } },
        { "years letters", "xyz", "0.1", "100", { yearWarning }, { "0", "0.1", "100" } },
        { "rate letters", "5", "abc", "100", { rateWarning }, { "5", "0", "100" } },
        { "lowest bounds pass", "1", "0.001", "100", {}, { "1", "0.001", "100" } },
        { "highest bounds pass", "100", "2", "100", {}, { "100", "2", "100" } },
        { "rate without leading zero", "1", ".001", "100", {}, { "1", ".001", "100" } },
        { "half year passes", "50.5", "0.1", "100", {}, { "50.5", "0.1", "100" } },
        { "year 0", "0", "0.1", "100", { yearWarning }, { "0", "0.1", "100" } },
        { "year negative", "-3", "0.1", "100", { yearWarning }, { "-3", "0.1", "100" } },
        { "year 0.5", "0.5", "0.1", "100", { yearWarning }, { "0.5", "0.1", "100" } },
        { "year just below 1", "0.999", "0.1", "100", { yearWarning }, { "0.999", "0.1", "100" } },
        { "year 100.5", "100.5", "0.1", "100", { yearWarning }, { "100.5", "0.1", "100" } },
        { "rate 0.0009", "5", "0.0009", "100", { rateWarning }, { "5", "0.0009", "100" } },
        { "rate 2.0001", "5", "2.0001", "100", { rateWarning }, { "5", "2.0001", "100" } },
        { "rate negative", "5", "-0.5", "100", { rateWarning }, { "5", "-0.5", "100" } },
        { "amount 0 and negative pass", "5", "0.1", "-5", {}, { "5", "0.1", "-5" } },
        { "year then rate", "200", "3", "100", { yearWarning, rateWarning },
            { "200", "3", "100" } },
        // A comma-decimal fraction is no grouped number, so it is no number.
        { "comma-decimal rate", "1", "0,001", "100", { rateWarning }, { "1", "0", "100" } },
        { "comma-decimal amount", "1", "0.1", "00,100", { amountWarning }, { "1", "0.1", "0" } },
        { "zero groups", "0,000", "0.1", "100", { yearWarning }, { "0", "0.1", "100" } },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        Press press(row.years, row.rate, row.amount);
        press.click();
        CHECK(press.shown() == row.shown);
        for (const auto& box : press.boxes.boxes)
            CHECK(box.buttons == 0);
        CHECK(Texts { press.Y.text(), press.R.text(), press.A.text() } == row.fieldsAfter);
    }
}

TEST_CASE("the amount warning shows the text as typed")
{
    // The output box is already clear and the amount not yet repaired while
    // the warning is open.
    struct Watching final : runtime::MessageBoxes
    {
        std::function<void()> onShow;
        int msgBox(std::string_view, int, std::optional<std::string_view>) override
        {
            onShow();
            return Ok;
        }
    } boxes;
    PlainTextBox Y("5"), R("0.1"), A("ten");
    PlainPictureBox Picture1;
    Picture1.printLine("$1");
    std::string amountWhileOpen;
    bool boxWasClear = false;
    boxes.onShow = [&] {
        amountWhileOpen = A.text();
        boxWasClear = Picture1.lines().empty();
    };
    calc::Command1_Click({ Y, R, A, Picture1, boxes });
    CHECK(amountWhileOpen == "ten");
    CHECK(boxWasClear);
    CHECK(A.text() == "0");
}

TEST_CASE("results beyond the range")
{
    struct Row
    {
        std::string_view name;
        const char* years;
        const char* rate;
        const char* amount;
        const char* line;
        bool overflows;
    };
    const Row rows[] = {
        { "first product of year 1", "1", "2", "1e308", "", true },
        { "year 7 prints, then the chain overflows", "7", "2", "1e300", "$2.1870000000000003e+303",
            true },
        { "year 20 lies beyond the overflow", "20", "2", "1e300", "", true },
        { "year 1 prints, then year 99 overflows", "1", "2", "1.1e261", "$3.3e+261", true },
        { "year 99 just within the range", "1", "2", "1e261", "$3e+261", false },
        // Sums that leave the range where no product does.
        { "sum of year 1", "1", "1", "1e308", "", true },
        { "year 1 prints, then the sum of year 2", "1", "0.5", "1e308", "$1.5e+308", true },
        { "sum of year 2", "2", "0.5", "1e308", "", true },
        { "year 3 prints, then the sum of year 4", "3", "0.5", "5e307", "$1.6875e+308", true },
        { "year 4 prints, then the sum of year 5", "4", "1", "1e307", "$1.6e+308", true },
        { "sum of year 5 on the way to year 6", "6", "1", "1e307", "", true },
        { "year 6 prints, then the chain's first sum", "6", "1", "1.5e306", "$9.6e+307", true },
        { "the chain's first sum, in year 7", "7", "1", "1.5e306", "", true },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        Press press(row.years, row.rate, row.amount);
        press.click();
        CHECK(press.line() == row.line);
        CHECK(press.shown() == (row.overflows ? Texts { overflow } : Texts {}));
    }
}

TEST_CASE("each sum of a direct year is checked for overflow")
{
    // The printed line alone would not show a missing check: a value beyond
    // the range cannot be printed either. The direct value itself must raise
    // the error at the sum that leaves the range, where the product is still
    // within it.
    struct Row
    {
        const char* rate;
        const char* amount;
        int year;
        std::optional<double> value; // empty: the overflow error
    };
    const Row rows[] = {
        { "1", "1e308", 1, std::nullopt },
        { "0.5", "1e308", 1, 1.5e308 },
        { "0.5", "1e308", 2, std::nullopt },
        { "0.5", "5e307", 3, 1.6875e308 },
        { "0.5", "5e307", 4, std::nullopt },
        { "1", "1e307", 4, 1.6e308 },
        { "1", "1e307", 5, std::nullopt },
        { "1", "1e307", 6, std::nullopt },
    };
    for (const Row& row : rows) {
        INFO("rate ", std::string(row.rate), ", amount ", std::string(row.amount), ", year ",
            row.year);
        PlainTextBox Y(std::to_string(row.year)), R(row.rate), A(row.amount);
        PlainPictureBox Picture1;
        RecordingMessageBoxes boxes;
        const calc::Form1Controls form { Y, R, A, Picture1, boxes };
        if (row.value) {
            CHECK(calc::directValue(form, row.year) == *row.value);
        } else {
            try {
                const double value = calc::directValue(form, row.year);
                FAIL_CHECK("no run-time error; the value was ", value);
            } catch (const runtime::RuntimeError& error) {
                CHECK(error.number() == runtime::RuntimeError::Overflow);
            }
        }
    }
}

TEST_CASE("each press starts afresh")
{
    Press press("3", "0.05", "1000");
    press.click();
    press.click();
    CHECK(press.Picture1.lines() == Texts { "$1157.625" });
    press.Y.setText("3.0");
    press.click();
    CHECK(press.Picture1.lines().empty());
}

TEST_CASE("fields are read afresh at every use")
{
    struct Row
    {
        const char* years;
        int amountReads;
        int rateReads;
    };
    // Amount: 2 by the checks, 2^k by year k's direct value, 64 by the seed.
    // Rate: 3 by the checks, 2^k - 1 by year k, 63 by the seed, 93 by the
    // chain, and 1 more where a chained year prints.
    // Years: 3 by the checks and 100 by the comparisons, always.
    const Row rows[] = {
        { "1", 68, 160 }, { "2", 70, 162 }, { "3", 74, 166 }, { "4", 82, 174 }, { "5", 98, 190 },
        { "6", 130, 222 }, { "7", 66, 160 }, { "100", 66, 160 }, { "50.5", 66, 159 }, // no year
    };
    for (const Row& row : rows) {
        INFO("year \"", std::string(row.years), "\"");
        CountingTextBox Y(row.years), R("0.1"), A("100");
        PlainPictureBox Picture1;
        RecordingMessageBoxes boxes;
        calc::Command1_Click({ Y, R, A, Picture1, boxes });
        CHECK(A.reads == row.amountReads);
        CHECK(R.reads == row.rateReads);
        CHECK(Y.reads == 103);
    }
}

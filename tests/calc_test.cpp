// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/command1_click.h"
#include "calc/growth.h"
#include "calc/warnings.h"
#include "runtime/lang/event_handler.h"
#include "runtime/lang/number_text.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/stringify.h"

#include <doctest/doctest.h>
#include <functional>
#include <optional>
#include <span>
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

// The boxes as Press::shown lists them.
const std::string amountWarning = calc::amountWarning.titled();
const std::string yearWarning = calc::yearWarning.titled();
const std::string rateWarning = calc::rateWarning.titled();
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

// One press of Calculate on fields typed as given, over an output box that
// still shows an earlier line.
struct PressRow
{
    std::string name;
    std::string years, rate, amount;
    std::optional<std::string> line; // the output box after the press; unset: not this row's point
    Texts shown = {}; // the message boxes, in order
    std::optional<Texts> fieldsAfter = {}; // years, rate, amount; unset: as typed
};

void checkPresses(std::span<const PressRow> rows)
{
    for (const PressRow& row : rows) {
        INFO(row.name, ": years ", testsupport::quoted(row.years), ", rate ",
            testsupport::quoted(row.rate), ", amount ", testsupport::quoted(row.amount));
        Press press(row.years, row.rate, row.amount);
        press.Picture1.printLine("$1 from an earlier press");
        press.click();
        if (row.line)
            CHECK(press.line() == *row.line);
        CHECK(press.shown() == row.shown);
        for (const auto& box : press.boxes.boxes)
            CHECK(box.buttons == 0);
        CHECK(Texts { press.Y.text(), press.R.text(), press.A.text() }
            == row.fieldsAfter.value_or(Texts { row.years, row.rate, row.amount }));
    }
}

} // namespace

TEST_CASE("prints the grown amount")
{
    const PressRow rows[] = {
        { "year 1 is exactly 110", "1", "0.1", "100", "$110" },
        { "year 6 sums products, not powers", "6", "0.1", "100", "$177.15609999999998" },
        { "5% year 1", "1", "0.05", "1000", "$1050" },
        { "5% year 2", "2", "0.05", "1000", "$1102.5" },
        { "5% year 3", "3", "0.05", "1000", "$1157.625" },
        { "rate 0 direct", "4", "0", "250", "$250", { rateWarning } },
        { "rate 0 chained", "100", "0", "250", "$250", { rateWarning } },
        { "rate -1 direct", "3", "-1", "250", "$0", { rateWarning } },
        { "rate -1 chained", "50", "-1", "250", "$0", { rateWarning } },
        { "amount 0", "100", "2", "0", "$0" },
        { "negative amount", "2", "0.1", "-100", "$-121" },
        { "grouped amount", "1", "0.1", "$1,000", "$1100" },
        { "subnormal amount", "2", "0.5", "4e-323", "$9e-323" },
        { "rounds to zero", "1", "0.001", "5e-324", "$5e-324" },
    };
    checkPresses(rows);
}

TEST_CASE("every year follows the recurrence")
{
    struct Row
    {
        std::string name;
        std::string rate;
        std::string amount;
    };
    const Row rows[] = {
        { "10% of 100", "0.1", "100" },
        { "5% of 1000", "0.05", "1000" },
        { "7.5% of 12345.67", "0.075", "12345.67" },
        { "rate 2 of 1", "2", "1" },
        { "0.1% of 3", "0.001", "3" },
    };
    std::vector<PressRow> presses;
    for (const Row& row : rows) {
        const double r = runtime::toNumber(row.rate);
        const double a = runtime::toNumber(row.amount);
        for (int year = 1; year <= 100; ++year)
            presses.push_back({ row.name + ", year " + std::to_string(year), std::to_string(year),
                row.rate, row.amount, "$" + runtime::numberToText(grown(a, r, year)) });
    }
    checkPresses(presses);
}

TEST_CASE("year texts that name no year print nothing")
{
    std::vector<PressRow> rows;
    for (const char* years :
        { "05", " 5", "5 ", "5.0", "+5", "1e1", "07", "7.0", " 7", "50.5", "100.0" })
        rows.push_back({ "no year literal", years, "0.1", "100", "" });
    rows.push_back({ "below the years", "0", "0.1", "100", "", { yearWarning } });
    rows.push_back({ "above the years", "101", "0.1", "100", "", { yearWarning } });
    rows.push_back({ "letters become 0", "five", "0.1", "100", "", { yearWarning },
        Texts { "0", "0.1", "100" } });
    checkPresses(rows);
}

TEST_CASE("input checks")
{
    const std::nullopt_t unchecked = std::nullopt;
    const PressRow rows[] = {
        { "all empty", "", "", "", unchecked, { amountWarning, yearWarning, rateWarning },
            Texts { "0", "0", "0" } },
        { "amount letters", "5", "0.1", "abc", unchecked, { amountWarning },
            Texts { "5", "0.1", "0" } },
        { "years letters", "xyz", "0.1", "100", unchecked, { yearWarning },
            Texts { "0", "0.1", "100" } },
        { "rate letters", "5", "abc", "100", unchecked, { rateWarning },
            Texts { "5", "0", "100" } },
        { "lowest bounds pass", "1", "0.001", "100", unchecked },
        { "highest bounds pass", "100", "2", "100", unchecked },
        { "rate without leading zero", "1", ".001", "100", unchecked },
        { "half year passes", "50.5", "0.1", "100", unchecked },
        { "year 0", "0", "0.1", "100", unchecked, { yearWarning } },
        { "year negative", "-3", "0.1", "100", unchecked, { yearWarning } },
        { "year 0.5", "0.5", "0.1", "100", unchecked, { yearWarning } },
        { "year just below 1", "0.999", "0.1", "100", unchecked, { yearWarning } },
        { "year 100.5", "100.5", "0.1", "100", unchecked, { yearWarning } },
        { "rate 0.0009", "5", "0.0009", "100", unchecked, { rateWarning } },
        { "rate 2.0001", "5", "2.0001", "100", unchecked, { rateWarning } },
        { "rate negative", "5", "-0.5", "100", unchecked, { rateWarning } },
        { "amount 0 and negative pass", "5", "0.1", "-5", unchecked },
        { "year then rate", "200", "3", "100", unchecked, { yearWarning, rateWarning } },
        // A comma-decimal fraction is no grouped number, so it is no number.
        { "comma-decimal rate", "1", "0,001", "100", unchecked, { rateWarning },
            Texts { "1", "0", "100" } },
        { "comma-decimal amount", "1", "0.1", "00,100", unchecked, { amountWarning },
            Texts { "1", "0.1", "0" } },
        { "zero groups", "0,000", "0.1", "100", unchecked, { yearWarning },
            Texts { "0", "0.1", "100" } },
    };
    checkPresses(rows);
}

TEST_CASE("the amount warning shows the text as typed")
{
    // The output box is already clear and the amount not yet repaired while
    // the warning is open.
    struct Watching final : runtime::MessageBoxes
    {
        std::function<void()> onShow;
        int show(
            std::string_view, int, std::optional<std::string_view>, runtime::FormBase*) override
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
    const Texts overflows { overflow };
    const PressRow rows[] = {
        { "first product of year 1", "1", "2", "1e308", "", overflows },
        { "year 7 prints, then the chain overflows", "7", "2", "1e300", "$2.1870000000000003e+303",
            overflows },
        { "year 20 lies beyond the overflow", "20", "2", "1e300", "", overflows },
        { "year 1 prints, then year 99 overflows", "1", "2", "1.1e261", "$3.3e+261", overflows },
        { "year 99 just within the range", "1", "2", "1e261", "$3e+261" },
        // Sums that leave the range where no product does.
        { "sum of year 1", "1", "1", "1e308", "", overflows },
        { "year 1 prints, then the sum of year 2", "1", "0.5", "1e308", "$1.5e+308", overflows },
        { "sum of year 2", "2", "0.5", "1e308", "", overflows },
        { "year 3 prints, then the sum of year 4", "3", "0.5", "5e307", "$1.6875e+308", overflows },
        { "year 4 prints, then the sum of year 5", "4", "1", "1e307", "$1.6e+308", overflows },
        { "sum of year 5 on the way to year 6", "6", "1", "1e307", "", overflows },
        { "year 6 prints, then the chain's first sum", "6", "1", "1.5e306", "$9.6e+307",
            overflows },
        { "the chain's first sum, in year 7", "7", "1", "1.5e306", "", overflows },
    };
    checkPresses(rows);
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
            CHECK(testsupport::exact(calc::directValue(form, row.year))
                == testsupport::exact(*row.value));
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
    // D(k) = D(k-1) + r * D(k-1) evaluates D(k-1) twice and reads the rate
    // once more: year k reads the amount 2^k times and the rate 2^k - 1
    // times, 2^(k+1) - 1 reads in all.
    const auto amountReads = [](int year) { return 1 << year; };
    const auto rateReads = [](int year) { return (1 << year) - 1; };
    // The checks test the amount twice, and test and read twice each of the
    // years and the rate. The chain is seeded by year 6's direct value, links
    // V7 to V99 with one rate read each, and reads the rate once more where a
    // chained year prints. Each of the 100 comparisons reads the years.
    const int checkAmount = 2, checkRate = 3, checkYears = 3;
    const int links = 99 - 6, comparisons = 100;

    std::vector<std::pair<std::string, int>> texts; // the years' text, the year it names (0: none)
    for (int year = 1; year <= 100; ++year)
        texts.emplace_back(std::to_string(year), year);
    for (const char* none : { "50.5", "07", "101" })
        texts.emplace_back(none, 0);
    for (const auto& text : texts) {
        const std::string& years = text.first;
        const int year = text.second;
        INFO("years ", testsupport::quoted(years));
        const bool direct = year >= 1 && year <= 6;
        const bool chained = year >= 7;
        CountingTextBox Y(years), R("0.1"), A("100");
        PlainPictureBox Picture1;
        RecordingMessageBoxes boxes;
        calc::Command1_Click({ Y, R, A, Picture1, boxes });
        CHECK(A.reads == checkAmount + (direct ? amountReads(year) : 0) + amountReads(6));
        CHECK(R.reads
            == checkRate + (direct ? rateReads(year) : 0) + rateReads(6) + links
                + (chained ? 1 : 0));
        CHECK(Y.reads == checkYears + comparisons);
    }
}

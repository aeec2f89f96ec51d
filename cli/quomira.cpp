// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/quomira.h"

#include "app/version_info.h"
#include "calc/command1_click.h"
#include "calc/growth.h"
#include "runtime/lang/error.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cli {

namespace {

// Turns the arguments into field texts, presses Calculate on a form held in memory, and maps what
// came of it to printed lines and an exit status. A single run presses once; a table reuses one
// Form for a hundred presses, so field contents and the list of warnings already shown carry over
// from year to year. Fields are set before press, and line is read after it.
constexpr std::string_view applicationTitle = "Quomira100";

constexpr std::string_view usage = "Usage: quomira [--] YEARS RATE AMOUNT | quomira --table "
                                   "[--] RATE AMOUNT (see quomira --help)\n";

// Status 4 comes from the caller, which writes out the gathered streams; the other statuses are
// returned by runQuomira.
constexpr std::string_view help = R"(Usage: quomira [--] YEARS RATE AMOUNT
       quomira --table [--] RATE AMOUNT

Grows AMOUNT over YEARS years at RATE, a yearly rate as a fraction (0.05 is
five per cent), exactly as the Quomira100 window does, and prints "$" and the
grown amount. The three texts are taken as they would be typed into the
window's fields: YEARS must be one of 1 to 100 as written, so 05 or 5.0 print
nothing. Warnings go to standard error, one "TITLE: PROMPT" line each.

  --table    one line "YEAR<TAB>RESULT" for every year from 1 to 100
  --help     this text (also -? and /?)
  --version  the version and the licence
  --         the texts that follow may begin with "-"

Examples:
  quomira 6 0.1 100            prints $177.15609999999998
  quomira --table 0.05 1000    a table of 100 years
  quomira -- 5 -0.5 100        a negative rate

Exit status: 0 a line was printed, 1 no line was printed, 2 a usage error,
3 the calculation left the range of numbers (a line printed before stays),
4 the output could not be written (the reason is on standard error).
)";

// After the version line, as GNU's command-line tools print it.
constexpr std::string_view licence =
    "Copyright (C) 2026 the Quomira100 developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later\n"
    "<https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Warnings as lines on standard error, each distinct one once.
class ConsoleMessageBoxes final : public runtime::MessageBoxes
{
public:
    explicit ConsoleMessageBoxes(std::ostream& err)
        : err_(err)
    {
    }

    int show(std::string_view prompt, int, std::optional<std::string_view> title,
        runtime::FormBase*) override
    {
        report(std::string(title.value_or(applicationTitle)) + ": " + std::string(prompt));
        // Answers as if the user had clicked OK, so the handler carries on without waiting.
        return Ok;
    }

    void report(const std::string& line)
    {
        // In a table the same warning or run-time error can come up in many presses; the list
        // lasts for the whole run, so it is printed once.
        if (std::ranges::find(shown_, line) != shown_.end())
            return;
        shown_.push_back(line);
        err_ << line << '\n';
    }

private:
    std::ostream& err_;
    std::vector<std::string> shown_;
};

// The window's fields and output box, without a window.
struct Form
{
    runtime::PlainTextBox Y, R, A;
    runtime::PlainPictureBox Picture1;
    ConsoleMessageBoxes boxes;

    // One press of Calculate; false if it ended in a run-time error.
    bool press()
    {
        try {
            calc::Command1_Click({ Y, R, A, Picture1, boxes });
            return true;
        } catch (const runtime::RuntimeError& error) {
            boxes.report(std::string(applicationTitle) + ": Run-time error '"
                + std::to_string(error.number()) + "': " + error.description());
            return false;
        }
    }

    std::string line() const
    {
        // An empty string stands for no line printed, which the exit status is later drawn from.
        return Picture1.lines().empty() ? std::string() : Picture1.lines().front();
    }
};

} // namespace

int runQuomira(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err)
{
    bool table = false;
    std::vector<std::string_view> texts;
    bool optionsEnded = false;
    // Arguments are read left to right and the first deciding one wins: --help before an unknown
    // option returns 0, after it 2.
    for (const std::string_view argument : arguments) {
        // "/?" and "-?" are how Windows programs are asked for help; they are
        // taken everywhere, so that every platform's quomira reads a command
        // line alike.
        if (!optionsEnded && (argument == "/?" || argument == "-?")) {
            out << help;
            return 0;
        }
        // A negative number needs "--" before it: in "5 -0.5 100" the -0.5 would reach the last
        // branch as an unknown option, while "-- 5 -0.5 100" gives three texts.
        if (optionsEnded || !argument.starts_with('-')) {
            texts.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            out << help;
            return 0;
        } else if (argument == "--version") {
            out << "quomira " QUOMIRA_FILE_VERSION "\n" << licence;
            return 0;
        } else if (argument == "--table") {
            table = true;
        } else {
            err << usage;
            return usageErrorStatus;
        }
    }
    if (texts.size() != (table ? 2u : 3u)) {
        err << usage;
        return usageErrorStatus;
    }

    Form form { .Y {}, .R {}, .A {}, .Picture1 {}, .boxes = ConsoleMessageBoxes(err) };
    if (!table) {
        form.Y.setText(texts[0]);
        form.R.setText(texts[1]);
        form.A.setText(texts[2]);
        const bool ended = form.press();
        const std::string line = form.line();
        if (!line.empty())
            out << line << '\n';
        // ended means that the press finished without a run-time error; an error gives 3 even when
        // a line was printed above.
        return !ended ? 3 : line.empty() ? 1 : 0;
    }

    // One press for each year, the rate and amount as typed (or as the first
    // press repaired them).
    form.R.setText(texts[0]);
    form.A.setText(texts[1]);
    bool anyError = false;
    bool allPrinted = true;
    for (int year = 1; year <= 100; ++year) {
        form.Y.setText(calc::yearLiteral(year));
        // The |= runs the press even after an earlier error, so the table goes on to year 100; a
        // short-circuiting || could skip presses.
        anyError |= !form.press();
        const std::string line = form.line();
        allPrinted &= !line.empty();
        // The leading "$" is dropped, so $177.15609999999998 for year 6 becomes 6, a tab and
        // 177.15609999999998. An empty line is passed on as it is, since substr(1) on it would
        // throw, and the row keeps its year.
        out << year << '\t' << (line.empty() ? line : line.substr(1)) << '\n';
    }
    // A run-time error in one year outranks missing lines; 0 needs a line for all hundred years.
    return anyError ? 3 : allPrinted ? 0 : 1;
}

} // namespace cli

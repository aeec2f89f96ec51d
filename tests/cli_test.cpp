// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/version_info.h"
#include "calc/warnings.h"
#include "tests/support/process.h"
#include "tests/support/stringify.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <doctest/doctest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

using testsupport::ProcessResult;
using Args = std::vector<std::string>;

namespace {

// The program under test. On Windows it is found beside this test by its
// relative place in the build tree, so the same test runs wherever the tree
// is seen from (under Wine its absolute path is a POSIX path).
std::string cliPath()
{
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, folder.data(), static_cast<int>(folder.size()), nullptr, 0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, folder.data(), static_cast<int>(folder.size()), path.data(),
        size, nullptr, nullptr);
    return path + QUOMIRA_CLI_FROM_TEST;
#else
    return QUOMIRA_CLI;
#endif
}

#ifdef _WIN32
// A Windows program ends its lines in CR LF: every line must so end, and is
// then read with the LF that the expected texts use.
std::string unixLines(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            const bool afterCr = i > 0 && text[i - 1] == '\r';
            CHECK_MESSAGE(afterCr, "a line ends without CR");
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        result += text[i];
    }
    return result;
}
#endif

// A device that takes no byte, as a full disk: Linux's /dev/full, which Wine
// shows on its drive for the Unix root.
std::string fullDevice()
{
#ifdef _WIN32
    return "Z:\\dev\\full";
#else
    return "/dev/full";
#endif
}

ProcessResult quomira(const Args& arguments)
{
    ProcessResult result = testsupport::runProcess(cliPath(), arguments);
#ifdef _WIN32
    result.out = unixLines(result.out);
    result.err = unixLines(result.err);
#endif
    return result;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

const std::string usage = "Usage: quomira [--] YEARS RATE AMOUNT | quomira --table [--] "
                          "RATE AMOUNT (see quomira --help)\n";
const std::string overflow = "Quomira100: Run-time error '6': Overflow\n";
// Each warning is one line on standard error.
const std::string amountWarning = calc::amountWarning.titled() + '\n';
const std::string yearWarning = calc::yearWarning.titled() + '\n';
const std::string rateWarning = calc::rateWarning.titled() + '\n';

} // namespace

TEST_CASE("one press")
{
    struct Row
    {
        std::string_view name;
        Args arguments;
        std::string out;
        std::string err;
        int status;
    };
    const Row rows[] = {
        { "year 1", { "1", "0.1", "100" }, "$110\n", "", 0 },
        { "year 6", { "6", "0.1", "100" }, "$177.15609999999998\n", "", 0 },
        { "year 3 at 5%", { "3", "0.05", "1000" }, "$1157.625\n", "", 0 },
        { "year that names no year", { "05", "0.1", "100" }, "", "", 1 },
        { "empty texts", { "", "", "" }, "", amountWarning + yearWarning + rateWarning, 1 },
        { "overflow after a line", { "7", "2", "1e300" }, "$2.1870000000000003e+303\n", overflow,
            3 },
        { "negative rate after --", { "--", "5", "-0.5", "100" }, "$3.125\n", rateWarning, 0 },
        { "comma-decimal rate is no number", { "--", "1", "0,001", "100" }, "$100\n", rateWarning,
            0 },
        { "grouped amount", { "1", "0.1", "1,000" }, "$1100\n", "", 0 },
        { "negative rate without --", { "5", "-0.5", "100" }, "", usage, 2 },
        { "too few", { "5", "0.1" }, "", usage, 2 },
        { "too many", { "5", "0.1", "100", "7" }, "", usage, 2 },
        { "unknown option", { "--rate", "5", "0.1", "100" }, "", usage, 2 },
        { "table with three texts", { "--table", "5", "0.1", "100" }, "", usage, 2 },
        { "version, then the licence", { "--version" },
            "quomira " QUOMIRA_DISPLAY_VERSION "\n"
            "Copyright (C) 2026 the Quomira100 developers\n"
            "License GPL-3.0-or-later: GNU GPL version 3 or later\n"
            "<https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n",
            "", 0 },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const ProcessResult run = quomira(row.arguments);
        CHECK(run.out == row.out);
        CHECK(run.err == row.err);
        CHECK(run.status == row.status);
    }
}

TEST_CASE("output or warnings that cannot be written end in status 4, and nothing else is lost")
{
    // A full disk takes no byte; a closed descriptor takes none either; a pipe
    // whose reader has gone breaks. The program must not claim success when
    // its output or a warning is lost, and says what became of the output.
    using testsupport::Output;
    struct Row
    {
        std::string_view name;
        Args arguments;
        Output output;
        Output error;
        std::string out; // what reaches the output, where it goes to a pipe
        std::string err; // what reaches standard error, where it goes to a pipe
        int status;
    };
    // A library preloaded into the child (libfaketime, say) may open a file
    // that takes the free descriptor 1, and the output would go there: with
    // one, descriptor 1 is open for reading only instead, which fails every
    // write alike.
    const char* preload = std::getenv("LD_PRELOAD");
    const bool preloaded = preload != nullptr && *preload != '\0';
    const Output closed = preloaded ? Output::ReadOnly : Output::Closed;
    if (preloaded)
        std::cout << "LD_PRELOAD is set (" << preload
                  << "): output closed is tested with descriptor 1 read-only\n";
    const std::string lost = "quomira: the output could not be written: ";
    const std::string full = lost + "the disk is full\n";
    const std::string isClosed = lost + "it is closed\n";
    const std::string gone = lost + "the reader has gone\n";
    const Output pipe = Output::Pipe;
    const Row rows[] = {
        { "a line to a full disk", { "1", "0.1", "100" }, Output::File, pipe, "", full, 4 },
        { "a table to a full disk", { "--table", "0.1", "100" }, Output::File, pipe, "", full, 4 },
        { "help to a full disk", { "--help" }, Output::File, pipe, "", full, 4 },
        { "version to a full disk", { "--version" }, Output::File, pipe, "", full, 4 },
        { "a line, output closed", { "1", "0.1", "100" }, closed, pipe, "", isClosed, 4 },
        { "a table, output closed", { "--table", "0.1", "100" }, closed, pipe, "", isClosed, 4 },
        { "help, output closed", { "--help" }, closed, pipe, "", isClosed, 4 },
        { "a line, the reader gone", { "1", "0.1", "100" }, Output::ReaderGone, pipe, "", gone, 4 },
        { "a table, the reader gone", { "--table", "0.1", "100" }, Output::ReaderGone, pipe, "",
            gone, 4 },
        // The write error wins over the overflow: the line printed before
        // it is lost too.
        { "overflow after a lost line", { "7", "2", "1e300" }, Output::File, pipe, "",
            overflow + full, 4 },
        // A warning lost is a write error too; the line is still printed.
        { "a warning, standard error closed", { "5", "0.1", "x" }, pipe, Output::Closed, "$0\n", "",
            4 },
        { "a warning to a full disk", { "5", "0.1", "x" }, pipe, Output::File, "$0\n", "", 4 },
        { "a warning and no line, to a full disk", { "x", "0.1", "100" }, pipe, Output::File, "",
            "", 4 },
        { "an overflow lost", { "7", "2", "1e300" }, pipe, Output::File,
            "$2.1870000000000003e+303\n", "", 4 },
        // Wrong arguments are wrong, whatever became of the usage.
        { "a wrong option, its usage to a full disk", { "--bogus" }, pipe, Output::File, "", "",
            2 },
        { "too few arguments, standard error closed", { "5" }, pipe, Output::Closed, "", "", 2 },
        // Nothing to write is no error, wherever the output goes.
        { "nothing to write, output closed", { "05", "0.1", "100" }, closed, pipe, "", "", 1 },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        testsupport::ProcessOptions options { .input = "",
            .output = row.output,
            .outputFile = fullDevice(),
            .error = row.error,
            .errorFile = fullDevice(),
            // Where SIGPIPE is ignored, a broken pipe is a failed write.
            .sigpipeIgnored = true };
        ProcessResult run = testsupport::runProcess(cliPath(), row.arguments, options);
#ifdef _WIN32
        run.out = unixLines(run.out);
        run.err = unixLines(run.err);
#endif
        CHECK(run.out == row.out);
        CHECK(run.err == row.err);
        CHECK(run.status == row.status);
    }
}

#ifndef _WIN32
TEST_CASE("a table whose reader has gone ends quietly by SIGPIPE, as Unix tools do")
{
    const ProcessResult run = testsupport::runProcess(cliPath(), { "--table", "0.1", "100" },
        { .input = "", .output = testsupport::Output::ReaderGone, .outputFile = "" });
    CHECK(run.signal == SIGPIPE);
    CHECK(run.err == "");
}
#endif

TEST_CASE("help shows examples")
{
    // -? and /? ask for help as Windows programs are asked, on every platform.
    const Args asks[] = { { "--help" }, { "-?" }, { "/?" }, { "5", "/?", "100" } };
    for (const Args& arguments : asks) {
        INFO(arguments[arguments.size() > 1]);
        const ProcessResult run = quomira(arguments);
        CHECK(run.status == 0);
        CHECK(run.out.starts_with("Usage: quomira [--] YEARS RATE AMOUNT\n"));
        CHECK(run.out.find("quomira 6 0.1 100            prints $177.15609999999998")
            != std::string::npos);
        CHECK(run.err == "");
    }
    // After "--" it is a text like any other.
    const ProcessResult text = quomira({ "--", "/?", "0.1", "100" });
    CHECK(text.status == 1);
    CHECK(text.out == "");
    CHECK(text.err == yearWarning);
}

TEST_CASE("the table matches single presses")
{
    const ProcessResult table = quomira({ "--table", "0.075", "12345.67" });
    CHECK(table.status == 0);
    CHECK(table.err == "");
    const auto rows = lines(table.out);
    REQUIRE(rows.size() == 100);
    for (int year = 1; year <= 100; ++year) {
        INFO("year ", year);
        const ProcessResult single = quomira({ std::to_string(year), "0.075", "12345.67" });
        REQUIRE(single.out.size() > 2);
        CHECK(rows[year - 1]
            == std::to_string(year) + '\t' + single.out.substr(1, single.out.size() - 2));
    }
}

TEST_CASE("the table reports each error once")
{
    // The chain leaves the range at year 18 on every press; years 1 to 17
    // print before it does. A rate of 3 draws its warning once.
    const ProcessResult table = quomira({ "--table", "3", "1e300" });
    CHECK(table.status == 3);
    CHECK(table.err == rateWarning + overflow);
    const auto rows = lines(table.out);
    REQUIRE(rows.size() == 100);
    CHECK(rows[0] == "1\t4e+300");
    int printed = 0;
    for (const std::string& row : rows)
        printed += !row.ends_with('\t');
    CHECK(printed > 0);
    CHECK(printed < 100);
    CHECK(rows[99].ends_with('\t'));
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/version_info.h"
#include "tests/support/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <doctest/doctest.h>
#include <string>
#include <vector>

using testsupport::Output;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::runProcess;

namespace {

// Runs the window program as it is started where there is no display at all:
// no X server, no Wayland compositor and no platform chosen.
ProcessResult runWithoutDisplay(
    const std::vector<std::string>& arguments, const ProcessOptions& options = {})
{
    // These are removed from the test process itself, whose environment the started program
    // inherits, and they stay removed afterwards. Clearing them before each run keeps a case from
    // depending on the desktop the tests run on or on the case before it; unsetting a variable
    // that is not set is no error.
    for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        unsetenv(variable);
    return runProcess(QUOMIRA_WINDOW, arguments, options);
}

// An empty part is found at position 0, so it counts as contained in every text.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts newline characters, not pieces of text: "a\nb" gives 1 and "a" gives 0. A check for
// exactly 1 therefore also fails on a message without its closing newline.
std::size_t lineCount(const std::string& text)
{
    std::size_t lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

} // namespace

TEST_CASE("--version and -v print the name and version and end at once")
{
    // The type is spelled out because nothing can be deduced from nested braces. The third row
    // puts a Qt option and its value first, so --version has to be found behind them.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>> {
             { "--version" }, { "-v" }, { "-platform", "offscreen", "--version" } }) {
        CAPTURE(arguments.front());
        const ProcessResult result = runWithoutDisplay(arguments);
        // The literals are joined at compile time, so the version macro must be a string literal.
        // Comparing the whole output also rules out any extra line.
        CHECK(result.out == "Quomira100 " QUOMIRA_DISPLAY_VERSION "\n");
        CHECK(result.err == "");
        CHECK(result.status == 0);
    }
}

TEST_CASE("help and version that cannot be written end in failure")
{
    // /dev/full takes no byte: the output is lost, so the program must not
    // end as if it had shown it.
    for (const std::string option : { "--version", "--help" }) {
        CAPTURE(option);
        for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            unsetenv(variable);
        // The options are given by position: input, output, outputFile. Reordering those fields
        // would change what this run does.
        const ProcessResult result =
            runProcess(QUOMIRA_WINDOW, { option }, { "", testsupport::Output::File, "/dev/full" });
        // Writing to /dev/full fails with ENOSPC, so the expected reason is the system's own text
        // for that error.
        CHECK(result.err == std::string("Quomira100: ") + std::strerror(ENOSPC) + "\n");
        // Status 4 stands for lost output, apart from 1 for a display that is missing or cannot be
        // reached and 2 for wrong options.
        CHECK(result.status == 4);
    }
}

TEST_CASE("--help lists its own options and the Qt options it lets through")
{
    for (const std::string& option : std::vector<std::string> { "--help", "-h", "--help-all" }) {
        CAPTURE(option);
        const ProcessResult result = runWithoutDisplay({ option });
        CHECK(result.status == 0);
        CHECK(result.err == "");
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The later checks of messages use the same form.
        CHECK(result.out.rfind("Usage: ", 0) == 0);
        CHECK(contains(result.out, "Quomira100 [options]"));
        for (const std::string& listed :
            std::vector<std::string> { "-h, --help", "-v, --version", "--platform <name>",
                "--style <style>", "--display <hostname:screen>", "--reverse" }) {
            CAPTURE(listed);
            CHECK(contains(result.out, listed));
        }
    }
}

TEST_CASE("--help and --version that cannot be written end with status 4 and the reason")
{
    struct Row
    {
        const char* name;
        ProcessOptions options;
        const char* reason;
    };
    // With standard output closed, the write fails with EBADF instead of ENOSPC, hence the other
    // reason. Each row is run with both options, which makes four runs.
    const Row rows[] = {
        { "a full disk", { .input = {}, .output = Output::File, .outputFile = "/dev/full" },
            "Quomira100: No space left on device\n" },
        { "no standard output", { .input = {}, .output = Output::Closed, .outputFile = {} },
            "Quomira100: Bad file descriptor\n" },
    };
    for (const Row& row : rows) {
        for (const char* option : { "--help", "--version" }) {
            CAPTURE(row.name);
            CAPTURE(option);
            const ProcessResult result = runWithoutDisplay({ option }, row.options);
            CHECK(result.status == 4);
            CHECK(result.err == row.reason);
        }
    }
}

TEST_CASE("Without a display the program says so in one line and ends with status 1")
{
    // After "--" nothing is an option; the program starts, or tries to.
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>> { {}, { "--", "--bogus" } }) {
        // The size is captured, not the first argument, because the first row is empty and front()
        // on it would be undefined. The rows show as 0 and 2.
        CAPTURE(arguments.size());
        const ProcessResult result = runWithoutDisplay(arguments);
        CHECK(result.status == 1);
        CHECK(result.out == "");
        CHECK(lineCount(result.err) == 1);
        CHECK(result.err.rfind("Quomira100: found no display", 0) == 0);
        CHECK(contains(result.err, "xvfb-run"));
        CHECK(contains(result.err, "-platform offscreen"));
    }
}

TEST_CASE("A display that cannot be reached is reported in one line with status 1")
{
    // No X server listens on display 65099, and no compositor on that socket.
    struct Row
    {
        const char* name;
        const char* variable;
        const char* value;
        // The part of the message that must tell the user which variable was used and what it
        // held.
        const char* named;
    };
    const Row rows[] = {
        { "an X display", "DISPLAY", ":65099", "(DISPLAY=:65099)" },
        { "a Wayland display", "WAYLAND_DISPLAY", "quomira-test-no-such-wayland",
            "(WAYLAND_DISPLAY=quomira-test-no-such-wayland)" },
        { "a Wayland display by its path", "WAYLAND_DISPLAY", "/nonexistent/wayland-0",
            "(WAYLAND_DISPLAY=/nonexistent/wayland-0)" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            unsetenv(variable);
        // Set only after all three are cleared, so the program sees exactly one display setting.
        // runWithoutDisplay would remove it again, so runProcess is called directly.
        setenv(row.variable, row.value, 1);
        const ProcessResult result = runProcess(QUOMIRA_WINDOW, {});
        // Removed as soon as the program has ended, so that the next row and later cases do not
        // inherit it.
        unsetenv(row.variable);
        CHECK(result.status == 1);
        CHECK(result.out == "");
        CHECK(lineCount(result.err) == 1);
        CHECK(result.err.rfind("Quomira100: could not connect to the display ", 0) == 0);
        CHECK(contains(result.err, row.named));
        CHECK(contains(result.err, "-platform offscreen"));
    }
}

TEST_CASE("Wrong options are reported with status 2, before any display is needed")
{
    struct Row
    {
        const char* name;
        std::vector<std::string> arguments;
        const char* reason;
    };
    const Row rows[] = {
        { "an unknown option", { "--bogus" }, "Unknown option 'bogus'." },
        { "a Qt option without its value", { "-platform" }, "Missing value after '-platform'." },
        { "a value to a Qt option that takes none", { "--reverse=yes" },
            "Option 'reverse' takes no value." },
        { "a Qt option whose value Qt reads only after '='", { "-qmljsdebugger", "port:1" },
            "Option 'qmljsdebugger' takes its value after '=' (-qmljsdebugger=...)." },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // There is no display here either, so a program that looked for one first would end with
        // status 1. Getting 2 shows that the options are judged before that.
        const ProcessResult result = runWithoutDisplay(row.arguments);
        CHECK(result.status == 2);
        CHECK(result.out == "");
        CHECK(contains(result.err, row.reason));
        CHECK(contains(result.err, "Try 'Quomira100 --help' for the options."));
    }
}

TEST_CASE("--help to a pipe whose reader has gone ends quietly by SIGPIPE, as Unix tools do")
{
    const ProcessResult result = runWithoutDisplay(
        { "--help" }, { .input = "", .output = Output::ReaderGone, .outputFile = "" });
    // The signal that ended the process is checked in place of an exit status, since a process
    // killed by SIGPIPE never returns one.
    CHECK(result.signal == SIGPIPE);
    CHECK(result.err == "");
}

TEST_CASE("A wrong option ends with status 2 whatever becomes of its message")
{
    struct Row
    {
        std::string name;
        Output error;
    };
    for (const Row& row : { Row { "to a full disk", Output::File },
             Row { "standard error closed", Output::Closed } }) {
        CAPTURE(row.name);
        // Standard output stays a pipe so that it can be checked to be empty. The message itself
        // is lost in both rows, so only the status can show that the option was refused.
        const ProcessResult result = runWithoutDisplay({ "--bogus" },
            { .input = "",
                .output = Output::Pipe,
                .outputFile = "",
                .error = row.error,
                .errorFile = "/dev/full" });
        CHECK(result.status == 2);
        CHECK(result.out == "");
    }
}

TEST_CASE("Qt's options reach Qt as Qt reads them, with the display checked where one is needed")
{
    // A program that runs is stopped after a while by timeout(1), which then
    // ends with 124; one that Qt aborts ends at once, with 134.
    struct Row
    {
        std::string name;
        std::vector<std::string> arguments;
        int status;
        const char* said; // the start of the one line on standard error, or ""
    };
    // Both spellings of the display option must be reported in the same form, "-display :65099".
    // The four rows that expect 124 each run for the full time limit, about twelve seconds
    // together.
    const Row rows[] = {
        { "-platform offscreen runs", { "-platform", "offscreen" }, 124, "" },
        { "--platform=offscreen runs", { "--platform=offscreen" }, 124, "" },
        { "-platform=offscreen runs", { "-platform=offscreen" }, 124, "" },
        { "--platform=offscreen with a window title runs",
            { "--qwindowtitle=Title", "--platform=offscreen" }, 124, "" },
        { "--platform=xcb needs the display", { "--platform=xcb" }, 1,
            "Quomira100: found no display" },
        { "--display=:65099 is the display tried", { "--display=:65099" }, 1,
            "Quomira100: could not connect to the display (-display :65099)" },
        { "-display :65099 is the display tried", { "-display", ":65099" }, 1,
            "Quomira100: could not connect to the display (-display :65099)" },
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // The command becomes, for example, "timeout 3 program -platform offscreen". The row's
        // arguments must follow the program's path, or timeout would take them as its own. When
        // the program ends within the three seconds, timeout passes on its status, which is how
        // the rows with 1 are seen.
        std::vector<std::string> arguments { "3", QUOMIRA_WINDOW };
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            unsetenv(variable);
        const ProcessResult result = runProcess("/usr/bin/timeout", arguments);
        CHECK(result.status == row.status);
        // An empty text is a prefix of anything, so for the rows that run this check passes
        // whatever they write to standard error.
        CHECK(result.err.rfind(row.said, 0) == 0);
        // Only rows that expect a message are held to one line; a program that runs until it is
        // stopped may write none.
        if (*row.said != '\0')
            CHECK(lineCount(result.err) == 1);
    }
}

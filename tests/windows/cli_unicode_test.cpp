// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quomira.exe's arguments as the system hands them over, in UTF-16: each
// reaches the calculation as exactly the text it is, and one that no text
// can be made of is a usage error.

#include <doctest/doctest.h>

#include "calc/warnings.h"
#include "tests/support/process.h"

#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring quomiraExe()
{
    wchar_t self[MAX_PATH] {};
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    path.erase(path.find_last_of(L"\\/") + 1);
    for (const char c : std::string_view(QUOMIRA_CLI_FROM_TEST))
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

// A warning as the program writes it on standard error: one line, ended in
// CR LF.
std::string warningLine(const calc::Warning& warning) { return warning.titled() + "\r\n"; }

} // namespace

TEST_CASE("arguments reach quomira.exe exactly")
{
    const struct
    {
        const char* name;
        std::vector<std::wstring> arguments;
        std::string out;
        std::string err;
        int status;
    } cases[] {
        { "plain digits", { L"6", L"0.1", L"100" }, "$177.15609999999998\r\n", "", 0 },
        { "full-width year is no year", { L"\xff16", L"0.1", L"100" }, "",
            warningLine(calc::yearWarning), 1 },
        { "full-width rate is no number", { L"6", L"\xff10.1", L"100" }, "$100\r\n",
            warningLine(calc::rateWarning), 0 },
        { "full-width amount is no number",
            { L"6", L"0.1",
                L"\xff11"
                L"00" },
            "$0\r\n", warningLine(calc::amountWarning), 0 },
        { "unpaired surrogate", { L"6", L"0.1", L"1\xD800" }, "",
            "quomira: argument 3 is not valid Unicode text\r\n", 2 },
        { "unpaired surrogate after a help request", { L"\xDC00", L"/?" }, "",
            "quomira: argument 1 is not valid Unicode text\r\n", 2 },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        const auto run = testsupport::runProcess(quomiraExe(), c.arguments);
        CHECK(run.out == c.out);
        CHECK(run.err == c.err);
        CHECK(run.status == c.status);
    }
}

TEST_CASE("a program that cannot be started is named with the system's error")
{
    try {
        testsupport::runProcess(std::string("C:\\no such folder\\quomira.exe"), {});
        FAIL("it started");
    } catch (const std::runtime_error& error) {
        CHECK(
            std::string(error.what()) == "cannot start C:\\no such folder\\quomira.exe (error 3)");
    }
}

TEST_CASE("the process limits that explain a failed start under Wine")
{
    const std::string limits = testsupport::wineProcessLimits();
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
        CHECK(limits.empty());
        return;
    }
    INFO(limits);
    CHECK(limits.starts_with("under Wine: "));
    // Each figure read, not merely named: the user's limit and the count of
    // unreaped processes are always there to read.
    CHECK(limits.find("pids.max ") != std::string::npos);
    CHECK(limits.find("pids.current ") != std::string::npos);
    CHECK(limits.find("ulimit -u unknown") == std::string::npos);
    CHECK(limits.find("ended processes of this test not reaped") != std::string::npos);
    CHECK(limits.find("not reaped unknown") == std::string::npos);
}

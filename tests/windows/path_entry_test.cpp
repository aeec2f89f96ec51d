// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer's PATH edits: the folder added as an entry of its own and
// taken out again, every other byte of PATH kept.

#include "packaging/windows/path_entry.h"
#include "tests/support/stringify.h"

#include <doctest/doctest.h>
#include <string>

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

const std::wstring folder = L"C:\\Program Files\\Quomira100";

} // namespace

TEST_CASE("adding the folder, then taking it out, gives PATH back")
{
    const struct
    {
        const char* name;
        std::wstring path;
    } rows[] {
        { "empty", L"" },
        { "one entry", L"C:\\Windows" },
        { "a final separator", L"C:\\Windows;" },
        { "an empty entry inside", L"C:\\Windows;;C:\\Tools" },
        { "unexpanded variables", L"%SystemRoot%\\system32;%SystemRoot%" },
        { "a neighbour whose name begins the same", L"C:\\Program Files\\Quomira1000" },
        { "longer than NSIS's strings", std::wstring(3000, L'x') + L";C:\\Tools" },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        const auto added = pathentry::withFolder(row.path, folder);
        REQUIRE(added);
        CHECK(pathentry::contains(*added, folder));
        CHECK(added->starts_with(row.path));
        const auto removed = pathentry::withoutFolder(*added, folder);
        REQUIRE(removed);
        CHECK(narrow(*removed) == narrow(row.path));
    }
}

TEST_CASE("the folder named already")
{
    const struct
    {
        const char* name;
        std::wstring path;
    } rows[] {
        { "as it is", L"C:\\Windows;C:\\Program Files\\Quomira100" },
        { "first", L"C:\\Program Files\\Quomira100;C:\\Windows" },
        { "with a final backslash", L"C:\\Windows;C:\\Program Files\\Quomira100\\" },
        { "in other case", L"c:\\program files\\QUOMIRA100;C:\\Windows" },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK_FALSE(pathentry::withFolder(row.path, folder));
    }
}

TEST_CASE("taking the folder out")
{
    const struct
    {
        const char* name;
        std::wstring path;
        std::wstring expected;
    } rows[] {
        { "the only entry", L"C:\\Program Files\\Quomira100", L"" },
        { "first", L"C:\\Program Files\\Quomira100;C:\\Windows", L"C:\\Windows" },
        { "in the middle", L"C:\\A;C:\\Program Files\\Quomira100;C:\\B", L"C:\\A;C:\\B" },
        { "the last of two, the one added",
            L"C:\\Program Files\\Quomira100;C:\\A;C:\\Program Files\\Quomira100",
            L"C:\\Program Files\\Quomira100;C:\\A" },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        const auto removed = pathentry::withoutFolder(row.path, folder);
        REQUIRE(removed);
        CHECK(narrow(*removed) == narrow(row.expected));
    }
    CHECK_FALSE(pathentry::withoutFolder(L"C:\\Windows;C:\\Program Files\\Quomira1000", folder));
    CHECK_FALSE(pathentry::withoutFolder(L"", folder));
}

TEST_CASE("folders that cannot stand in PATH as they are")
{
    CHECK(pathentry::usableFolder(folder));
    CHECK(pathentry::usableFolder(L"\\\\server\\share\\Quomira100"));
    for (const wchar_t* bad : { L"", L"Quomira100", L"C:Quomira100", L"C:\\a;b", L"C:\\\"a\"" }) {
        INFO(narrow(bad));
        CHECK_FALSE(pathentry::usableFolder(bad));
    }
}

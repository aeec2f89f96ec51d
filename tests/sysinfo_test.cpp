// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/sysinfo.h"
#include "calc/warnings.h"
#include "runtime/lang/error.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"
#include "tests/support/stringify.h"
#include "tests/support/sysinfo_keys.h"

#include <doctest/doctest.h>
#include <optional>
#include <string>
#include <vector>

using runtime::Registry;
using testsupport::location1;
using testsupport::location2;
using Texts = std::vector<std::string>;

namespace {

// A text of exactly `size` bytes, terminating zeros included.
std::string bytes(const char* text, std::size_t size) { return std::string(text, size); }

} // namespace

// Each row reads one value back from a registry of its own, so nothing stored or counted for one
// row reaches the next.
TEST_CASE("GetKeyValue reads values")
{
    struct Row
    {
        std::string_view name;
        // The registry's type numbers: 1 is REG_SZ, 2 is REG_EXPAND_SZ and 4 is REG_DWORD.
        std::uint32_t type;
        std::optional<std::string> stored; // empty: no such value
        // The expected return value. It is not the same as having a text: the expandable string
        // counts as found and still gives an empty one.
        bool found;
        std::string text;
    };
    // The stored sizes matter as much as the texts. "C:\MSINFO32.EXE" has 15 characters, so 16
    // bytes take in its zero, which must not reach the result. Numbers are stored lowest byte
    // first: 04 03 02 01 is 0x01020304, read as the decimal text 16909060. A value of 1024 bytes
    // still fits, 1023 characters and a zero, while one of 1025 is refused.
    const Row rows[] = {
        { "string with its zero", 1, bytes("C:\\MSINFO32.EXE", 16), true, "C:\\MSINFO32.EXE" },
        { "string without a zero", 1, std::string("C:\\Tools"), true, "C:\\Tools" },
        { "empty string of size 1", 1, bytes("", 1), true, "" },
        { "expandable string is not read", 2, bytes("%ROOT%\\x.exe", 13), true, "" },
        { "number 26", 4, bytes("\x1a\0\0\0", 4), true, "26" },
        { "number of four bytes", 4, bytes("\x04\x03\x02\x01", 4), true, "16909060" },
        { "exactly 1024 bytes", 1, std::string(1023, 'x') + '\0', true, std::string(1023, 'x') },
        { "longer than 1024 bytes", 1, std::string(1025, 'x'), false, "" },
        { "no such value", 1, std::nullopt, false, "" },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        MemoryRegistry registry;
        // A second value in the same key, so that the row without "PATH" is about a missing value
        // and not a missing key.
        registry.set(location1, "other", { 1, "x" });
        if (row.stored)
            registry.set(location1, "PATH", { row.type, *row.stored });

        // Callers pass the text in empty; a failure empties it whatever it held.
        std::string value = row.found ? "" : "left over";
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value)
            == row.found);
        CHECK(value == row.text);
        // Holds for the failing rows too: a key that was opened must be closed on every way out.
        CHECK(registry.openKeyCount() == 0);
        CHECK(registry.badCloses == 0);
        // Opened for reading only.
        CHECK(registry.accessAsked == std::set<std::uint32_t> { 0x20019 });
    }
}

TEST_CASE("a reported size of 0 is a run-time error")
{
    MemoryRegistry registry;
    registry.set(location1, "PATH", { 1, "" });
    std::string value;
    // Caught by hand so that the error's number can be checked. FAIL_CHECK records a missing error
    // without ending the test, so the checks below still run.
    try {
        about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value);
        FAIL_CHECK("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        CHECK(error.number() == 5);
    }
    // The error must not leave the key open behind it.
    CHECK(registry.openKeyCount() == 0);

    // A missing key is no error and leaves nothing to close.
    CHECK_FALSE(about::GetKeyValue(registry, Registry::LocalMachine, location2, "MSINFO", value));
    CHECK(registry.badCloses == 0);
}

// The rows fix the order of the two places. A "PATH" that is found decides alone, even when its
// type leaves the text empty; a missing or overlong one gives way to the folder.
TEST_CASE("StartSysInfo finds and starts the tool")
{
    struct Row
    {
        std::string_view name;
        std::optional<std::string> path; // location 1; empty: missing
        std::uint32_t pathType;
        std::optional<std::string> folder; // location 2; empty: missing
        Texts looked; // file lookups
        Texts started;
        bool unavailable;
    };
    const std::nullopt_t none = std::nullopt;
    // Arrays, because sizeof then counts the inner zero and the closing one: 15 + 1 + 19 + 1 = 36
    // bytes here. A length taken from a plain character pointer would stop at the first zero.
    static constexpr char pathWithZero[] = "C:\\Sys\\evil.bat\0C:\\Sys\\msinfo32.exe";
    static constexpr char folderWithZero[] = "C:\\Sys\\evil.bat\0C:\\Sys";
    const Row rows[] = {
        { "path started without a file test", bytes("C:\\Sys\\msinfo32.exe", 20), 1, none, {},
            { "C:\\Sys\\msinfo32.exe" }, false },
        { "path that starts nothing", bytes("C:\\Gone\\msinfo32.exe", 21), 1, none, {}, {}, true },
        { "folder with the tool", none, 1, bytes("C:\\Sys", 7), { "C:\\Sys\\MSINFO32.EXE" },
            { "C:\\Sys\\MSINFO32.EXE" }, false },
        { "folder ending in a separator", none, 1, bytes("C:\\Sys\\", 8),
            { "C:\\Sys\\\\MSINFO32.EXE" }, { "C:\\Sys\\\\MSINFO32.EXE" }, false },
        // The file could be started, but the lookup does not find it.
        { "folder without the tool", none, 1, bytes("C:\\Empty", 9), { "C:\\Empty\\MSINFO32.EXE" },
            {}, true },
        { "both missing", none, 1, none, {}, {}, true },
        { "path of another type", bytes("C:\\Sys\\msinfo32.exe", 20), 2, bytes("C:\\Sys", 7), {},
            {}, true },
        { "path of size 0", std::string(), 1, bytes("C:\\Sys", 7), {}, {}, true },
        { "path too long counts as missing", std::string(2000, 'x'), 1, bytes("C:\\Sys", 7),
            { "C:\\Sys\\MSINFO32.EXE" }, { "C:\\Sys\\MSINFO32.EXE" }, false },
        // The system would read these only up to the zero: as one file when
        // tested, another when started. Neither is looked up nor started.
        { "path with a zero inside", bytes(pathWithZero, sizeof pathWithZero), 1, none, {}, {},
            true },
        { "folder with a zero inside", none, 1, bytes(folderWithZero, sizeof folderWithZero), {},
            {}, true },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        MemoryRegistry registry;
        if (row.path)
            registry.set(location1, "PATH", { row.pathType, *row.path });
        if (row.folder)
            registry.set(location2, "MSINFO", { 1, *row.folder });
        RecordingShell shell;
        // What the system would take the paths with a zero for: each is there.
        const std::string zeroPath = bytes(pathWithZero, sizeof pathWithZero - 1);
        const std::string zeroFolderTool =
            bytes(folderWithZero, sizeof folderWithZero - 1) + "\\MSINFO32.EXE";
        // "C:\Gone\msinfo32.exe" is left out, so starting it throws FileNotFound before anything
        // is recorded. The set tells upper from lower case, so the spelling shows which registry
        // value led to the start.
        shell.programs = { "C:\\Sys\\msinfo32.exe", "C:\\Sys\\MSINFO32.EXE",
            "C:\\Sys\\\\MSINFO32.EXE", "C:\\Empty\\MSINFO32.EXE", zeroPath, zeroFolderTool };
        // The lower-case path is absent here and yet is started, which shows that a full path is
        // not looked up first.
        shell.files = { "C:\\Sys\\MSINFO32.EXE", "C:\\Sys\\\\MSINFO32.EXE", zeroFolderTool };
        RecordingMessageBoxes boxes;

        about::StartSysInfo(registry, shell, boxes);

        CHECK(shell.looked == row.looked);
        CHECK(shell.started == row.started);
        // Without a start the recorded style keeps its initial 0, so it is compared only where
        // something ran.
        if (!row.started.empty())
            CHECK(shell.lastWindowStyle == 1);
        const std::vector<RecordingMessageBoxes::Box> expected {
            { std::string(about::sysInfoUnavailable), 0, std::nullopt }
        };
        // Compares the whole list, so a second box, or one after a successful start, fails as
        // well.
        CHECK(boxes.boxes
            == (row.unavailable ? expected : std::vector<RecordingMessageBoxes::Box>()));
        CHECK(registry.openKeyCount() == 0);
    }
}

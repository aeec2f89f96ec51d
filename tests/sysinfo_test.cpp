// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/host_registry.h"
#include "about/sysinfo.h"
#include "runtime/error.h"
#include "runtime/host_shell.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

#include <algorithm>
#include <cstdlib>
#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

using runtime::Registry;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

const char* const location1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const location2 = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailablePrompt = "System Information Is Unavailable At This Time";

// A text of exactly `size` bytes, terminating zeros included.
std::string bytes(const char* text, std::size_t size) { return std::string(text, size); }

} // namespace

TEST_CASE("GetKeyValue reads values")
{
    struct Row
    {
        std::string_view name;
        std::uint32_t type;
        std::optional<std::string> stored; // empty: no such value
        bool found;
        std::string text;
    };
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
        registry.set(location1, "other", { 1, "x" });
        if (row.stored)
            registry.set(location1, "PATH", { row.type, *row.stored });

        // Callers pass the text in empty; a failure empties it whatever it held.
        std::string value = row.found ? "" : "left over";
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value)
            == row.found);
        CHECK(value == row.text);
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
    try {
        about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value);
        FAIL_CHECK("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        CHECK(error.number() == 5);
    }
    CHECK(registry.openKeyCount() == 0);

    // A missing key is no error and leaves nothing to close.
    CHECK_FALSE(about::GetKeyValue(registry, Registry::LocalMachine, location2, "MSINFO", value));
    CHECK(registry.badCloses == 0);
}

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
    };
    for (const Row& row : rows) {
        INFO(row.name);
        MemoryRegistry registry;
        if (row.path)
            registry.set(location1, "PATH", { row.pathType, *row.path });
        if (row.folder)
            registry.set(location2, "MSINFO", { 1, *row.folder });
        RecordingShell shell;
        shell.programs = { "C:\\Sys\\msinfo32.exe", "C:\\Sys\\MSINFO32.EXE",
            "C:\\Sys\\\\MSINFO32.EXE", "C:\\Empty\\MSINFO32.EXE" };
        shell.files = { "C:\\Sys\\MSINFO32.EXE", "C:\\Sys\\\\MSINFO32.EXE" };
        RecordingMessageBoxes boxes;

        about::StartSysInfo(registry, shell, boxes);

        CHECK(shell.looked == row.looked);
        CHECK(shell.started == row.started);
        if (!row.started.empty())
            CHECK(shell.lastWindowStyle == 1);
        const std::vector<RecordingMessageBoxes::Box> expected { { unavailablePrompt, 0,
            std::nullopt } };
        CHECK(boxes.boxes
            == (row.unavailable ? expected : std::vector<RecordingMessageBoxes::Box>()));
        CHECK(registry.openKeyCount() == 0);
    }
}

#ifndef _WIN32

namespace {

// Writes a program that leaves a file beside itself when it runs. It uses
// no other program, so it runs whatever PATH holds.
fs::path writeProgram(const fs::path& path, bool executable)
{
    std::ofstream(path) << "#!/bin/sh\n: > \"$0.ran\"\n";
    fs::permissions(path,
        executable ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec
                   : fs::perms::owner_read | fs::perms::owner_write);
    return path;
}

Texts filesIn(const fs::path& folder)
{
    Texts names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Makes the folder the working folder for the life of the object.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const fs::path& folder)
        : saved_(fs::current_path())
    {
        fs::current_path(folder);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
    ~ScopedWorkingFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

// Sets PATH for the life of the object.
class ScopedPath
{
public:
    explicit ScopedPath(const std::string& value)
    {
        if (const char* old = std::getenv("PATH"))
            saved_ = old;
        setenv("PATH", value.c_str(), 1);
    }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;
    ~ScopedPath()
    {
        if (saved_)
            setenv("PATH", saved_->c_str(), 1);
        else
            unsetenv("PATH");
    }

private:
    std::optional<std::string> saved_;
};

} // namespace

TEST_CASE("StartSysInfo starts a real program")
{
    struct Row
    {
        std::string_view name;
        const char* file; // "": missing
        bool executable;
        bool starts;
    };
    const Row rows[] = {
        { "program", "tool", true, true },
        { "spaces and shell characters", "my tool; touch pwned", true, true },
        { "file that is no program", "notes", false, false },
        { "missing file", "", false, false },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        TempDir folder;
        const fs::path path = *row.file ? writeProgram(folder.file(row.file), row.executable)
                                        : folder.file("missing");

        MemoryRegistry registry;
        registry.set(location1, "PATH", { 1, path.string() + '\0' });
        runtime::HostShell shell;
        RecordingMessageBoxes boxes;
        about::StartSysInfo(registry, shell, boxes);

        const fs::path marker = path.string() + ".ran";
        if (row.starts) {
            CHECK(boxes.boxes.empty());
            CHECK(waitUntil([&] { return fs::exists(marker); }));
        } else {
            CHECK(boxes.boxes.size() == 1);
        }
        // Only the named file ran: nothing else appeared beside it. A start
        // that fails does so before anything runs, so there is nothing to
        // wait for.
        Texts expected;
        if (*row.file)
            expected.push_back(path.filename().string());
        if (row.starts)
            expected.push_back(marker.filename().string());
        std::ranges::sort(expected);
        CHECK(filesIn(folder.path()) == expected);
    }
}

TEST_CASE("the host registry finds a tool on PATH")
{
    TempDir folder;
    const fs::path tool = writeProgram(folder.file("kinfocenter"), true);
    runtime::HostRegistry registry = about::hostRegistry();
    std::string value;
    {
        const ScopedPath path("/nonexistent::" + folder.path().string());
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value));
        CHECK(value == tool.string());
        CHECK_FALSE(
            about::GetKeyValue(registry, Registry::LocalMachine, location2, "MSINFO", value));
        Registry::Key key = 0;
        CHECK(registry.openKey(Registry::LocalMachine, location1, 0, 0x2003F, key)
            == Registry::AccessDenied);
    }
    {
        const ScopedPath path("/nonexistent");
        CHECK_FALSE(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value));
        CHECK(value == "");
    }
}

TEST_CASE("on POSIX a backslash is an ordinary character of a path")
{
    // A folder whose name holds "\" beside the folders that name would
    // stand for if "\" were a separator: only the exact path may be used.
    TempDir root;
    const fs::path odd = root.file("a\\b");
    const fs::path decoy = root.path() / "a" / "b";
    fs::create_directories(odd);
    fs::create_directories(decoy);
    const fs::path tool = writeProgram(odd / "hardinfo", true);
    writeProgram(decoy / "hardinfo", true);

    SUBCASE("the tool found on PATH is started as found")
    {
        const ScopedPath path(odd.string() + ":/nonexistent");
        runtime::HostRegistry registry = about::hostRegistry();
        runtime::HostShell shell;
        RecordingMessageBoxes boxes;
        about::StartSysInfo(registry, shell, boxes);
        CHECK(boxes.boxes.empty());
        CHECK(waitUntil([&] { return fs::exists(tool.string() + ".ran"); }));
        // One program was started, and it was the one found.
        CHECK(filesIn(decoy) == Texts { "hardinfo" });
    }
    SUBCASE("the file lookup tests the exact path")
    {
        runtime::HostShell shell;
        std::ofstream(odd / "MSINFO32.EXE") << "";
        CHECK(shell.dir((odd / "MSINFO32.EXE").string()) == "MSINFO32.EXE");
        // "a\b" + "\MSINFO32.EXE" names a file "b\MSINFO32.EXE" in "a", not
        // the file in "a/b".
        std::ofstream(decoy / "MSINFO32.EXE") << "";
        CHECK(shell.dir(odd.string() + "\\MSINFO32.EXE") == "");
        std::ofstream(root.path() / "a" / "b\\MSINFO32.EXE") << "";
        CHECK(shell.dir(odd.string() + "\\MSINFO32.EXE") == "");
        CHECK(shell.dir((root.path() / "a").string() + "/b\\MSINFO32.EXE") == "b\\MSINFO32.EXE");
    }
    SUBCASE("a missing exact path starts nothing")
    {
        MemoryRegistry registry;
        registry.set(location1, "PATH", { 1, root.path().string() + "/a\\b\\hardinfo" + '\0' });
        runtime::HostShell shell;
        RecordingMessageBoxes boxes;
        about::StartSysInfo(registry, shell, boxes);
        CHECK(boxes.boxes.size() == 1);
        CHECK(filesIn(decoy) == Texts { "hardinfo" });
        CHECK(filesIn(odd) == Texts { "hardinfo" });
    }
}

TEST_CASE("the host registry searches only absolute PATH entries")
{
    // A tool in the working folder and in folders below and beside it, all
    // named by relative entries, none of which may be searched.
    TempDir root;
    const fs::path work = root.file("work");
    fs::create_directories(work / "sub");
    fs::create_directories(root.file("beside"));
    writeProgram(work / "hardinfo", true);
    writeProgram(work / "sub" / "hardinfo", true);
    writeProgram(root.file("beside") / "hardinfo", true);
    const fs::path absolute = root.file("tools");
    fs::create_directories(absolute);
    const fs::path tool = writeProgram(absolute / "lshw-gtk", true);
    const ScopedWorkingFolder inWork(work);

    struct Row
    {
        std::string_view name;
        std::string path;
        std::string found; // "": none
    };
    const Row rows[] = {
        { "working folder as .", ".", "" },
        { "working folder as ./", "./", "" },
        { "a folder below", "sub", "" },
        { "a folder beside", "../beside", "" },
        { "empty entries", "::", "" },
        { "relative entries before an absolute one", ".:sub:../beside:" + absolute.string(),
            tool.string() },
        { "an absolute one before relative ones", absolute.string() + ":.:sub", tool.string() },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const ScopedPath path(row.path);
        runtime::HostRegistry registry = about::hostRegistry();
        std::string value;
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value)
            == !row.found.empty());
        CHECK(value == row.found);
    }
}

#ifdef __linux__
TEST_CASE("the started tool runs in its own session and leaves no zombie")
{
    // The tool writes its /proc stat line: "PID (NAME) STATE PPID PGRP SID ...".
    TempDir folder;
    const fs::path tool = folder.file("tool");
    std::ofstream(tool) << "#!/bin/sh\nread -r stat < /proc/$$/stat\n"
                           "echo \"$stat\" > \"$0.part\"\n"
                           "echo done >> \"$0.part\"\n";
    fs::permissions(tool, fs::perms::owner_all);
    MemoryRegistry registry;
    registry.set(location1, "PATH", { 1, tool.string() + '\0' });
    runtime::HostShell shell;
    RecordingMessageBoxes boxes;
    about::StartSysInfo(registry, shell, boxes);
    REQUIRE(boxes.boxes.empty());

    const fs::path written = tool.string() + ".part";
    std::string stat;
    REQUIRE(waitUntil([&] {
        std::ifstream in(written);
        std::string last;
        std::getline(in, stat);
        return std::getline(in, last) && last == "done";
    }));
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    const long pid = std::stol(stat);
    std::string state;
    long parent = 0, group = 0, session = 0;
    fields >> state >> parent >> group >> session;
    CHECK(session == pid);
    CHECK(group == pid);
    CHECK(session != getsid(0));

    // Once it has ended nothing of it stays: an unreaped child would stay in
    // /proc as a zombie for as long as this process runs.
    CHECK(waitUntil([&] { return !fs::exists("/proc/" + std::to_string(pid)); }));
}
#endif

#endif

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// System Info on a POSIX host: the stand-in registry that finds a tool on
// PATH, and the program start that runs it, with real files and processes.

#include "about/program_registry.h"
#include "about/sysinfo.h"
#include "runtime/host/host_shell.h"
#include "runtime/lang/error.h"
#include "tests/support/emulator.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/stringify.h"
#include "tests/support/sysinfo_keys.h"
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
#include <unistd.h>
#include <vector>

using runtime::Registry;
using testsupport::location1;
using testsupport::location2;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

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
    if (testsupport::leftOutUnder(testsupport::underQemuI386, "programs started one after another"))
        return;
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
        if (!row.starts && testsupport::leftOutUnderEmulator(row.name))
            continue;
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

TEST_CASE("StartSysInfo starts only an absolute path without a zero inside")
{
    // The working folder holds the programs that the relative paths name,
    // and each path with a zero names a program up to the zero.
    TempDir folder;
    const fs::path tool = writeProgram(folder.file("tool"), true);
    writeProgram(folder.file(".\\MSINFO32.EXE"), true);
    const ScopedWorkingFolder working(folder.path());
    struct Row
    {
        std::string_view name;
        std::optional<std::string> path; // location 1
        std::optional<std::string> folder; // location 2
    };
    const Row rows[] = {
        { "bare name", std::string("tool") + '\0', std::nullopt },
        { "below the working folder", std::string("./tool") + '\0', std::nullopt },
        { "path with a zero inside", tool.string() + '\0' + "x" + '\0', std::nullopt },
        { "relative folder", std::nullopt, std::string(".") + '\0' },
        { "folder with a zero inside", std::nullopt, tool.string() + '\0' + "x" + '\0' },
    };
    for (const Row& row : rows) {
        INFO(row.name);
        MemoryRegistry registry;
        if (row.path)
            registry.set(location1, "PATH", { 1, *row.path });
        if (row.folder)
            registry.set(location2, "MSINFO", { 1, *row.folder });
        runtime::HostShell shell;
        RecordingMessageBoxes boxes;
        about::StartSysInfo(registry, shell, boxes);
        CHECK(boxes.boxes.size() == 1);
        // A start that fails does so before anything runs.
        CHECK(filesIn(folder.path()) == Texts { ".\\MSINFO32.EXE", "tool" });
    }
    // The file lookup alike: a relative path finds nothing.
    runtime::HostShell shell;
    CHECK(shell.dir("tool") == "");
    CHECK(shell.dir(tool.string()) == "tool");
}

TEST_CASE("the shell takes no path with a zero inside")
{
    // Up to its zero the path names a program that would run: the system
    // reads a path only that far, so the shell must refuse the whole text.
    TempDir folder;
    const fs::path tool = writeProgram(folder.file("tool"), true);
    const std::string withZero = tool.string() + '\0' + "x";
    runtime::HostShell shell;
    int error = 0;
    try {
        shell.startProgram(withZero, runtime::Shell::NormalFocus);
    } catch (const runtime::RuntimeError& refused) {
        error = refused.number();
    }
    CHECK(error == runtime::RuntimeError::InvalidCall);
    CHECK(shell.dir(withZero) == "");
    // Refused before anything ran: nothing appeared beside the program.
    CHECK(filesIn(folder.path()) == Texts { "tool" });
}

TEST_CASE("the host registry finds a tool on PATH")
{
    TempDir folder;
    const fs::path tool = writeProgram(folder.file("kinfocenter"), true);
    runtime::HostRegistry registry = about::programRegistry();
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
        if (testsupport::leftOutUnder(
                testsupport::underQemuI386, "the tool found on PATH is started"))
            return;
        const ScopedPath path(odd.string() + ":/nonexistent");
        runtime::HostRegistry registry = about::programRegistry();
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
        if (testsupport::leftOutUnderEmulator("a missing exact path starts nothing"))
            return;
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
        runtime::HostRegistry registry = about::programRegistry();
        std::string value;
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, location1, "PATH", value)
            == !row.found.empty());
        CHECK(value == row.found);
    }
}

#ifdef __linux__
TEST_CASE("the started tool runs in its own session and leaves no zombie")
{
    if (testsupport::leftOutUnder(testsupport::underQemuI386, "the started tool's session"))
        return;
    // The session and the zombie are read from /proc, which a chroot or a
    // container may not have mounted.
    if (!fs::exists("/proc/self/stat")) {
        MESSAGE("skipped: /proc is not mounted, and the started tool's session is read there");
        return;
    }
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
    REQUIRE(stat.rfind(')') != std::string::npos);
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

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program start and the file lookup of the system, alone and as the
// System Info button uses them with the system's registry.

#include <doctest/doctest.h>

#include "about/sysinfo.h"
#include "runtime/error.h"
#include "runtime/host_registry.h"
#include "runtime/host_shell.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/stringify.h"
#include "tests/windows/registry_key.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

const std::string location1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string location2 = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string unavailable = "System Information Is Unavailable At This Time";

// The marker program, built beside this test.
fs::path markerProgram()
{
    wchar_t self[MAX_PATH] {};
    REQUIRE(GetModuleFileNameW(nullptr, self, MAX_PATH) < MAX_PATH);
    return fs::path(self).parent_path() / "marker.exe";
}

// A fresh folder for one test, removed with all it holds at the end.
class Folder
{
public:
    Folder()
    {
        std::ostringstream name;
        name << "Quomira100 start test " << GetCurrentProcessId() << ' ' << ++count_;
        path_ = fs::temp_directory_path() / name.str();
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& path() const { return path_; }

    // A copy of the marker program under `name`; returns its full path.
    std::string marker(const std::string& name) const
    {
        const fs::path copy = path_ / name;
        fs::copy_file(markerProgram(), copy);
        return copy.string();
    }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// Waits until the marker started as `program` has written its file, or gives
// up after 30 s; returns the command line it wrote, or nothing.
std::optional<std::string> markerRan(const std::string& program)
{
    const fs::path ran = program + ".ran";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(ran)) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream file(ran, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string withZero(std::string text)
{
    text.push_back('\0');
    return text;
}

int startError(const std::string& path)
{
    runtime::HostShell shell;
    try {
        shell.startProgram(path, runtime::Shell::NormalFocus);
    } catch (const runtime::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

} // namespace

TEST_CASE("a program whose name holds a space and a semicolon is started as it is")
{
    Folder folder;
    const std::string program = folder.marker("mark er;1.exe");
    // Decoys that a start which split the name at the space or the
    // semicolon, or searched for it, would run instead.
    folder.marker("mark.exe");
    folder.marker("mark er.exe");
    runtime::HostShell shell;
    shell.startProgram(program, runtime::Shell::NormalFocus);
    const auto commandLine = markerRan(program);
    REQUIRE(commandLine);
    CHECK(*commandLine == '"' + program + '"');
    CHECK_FALSE(fs::exists(folder.path() / "mark.exe.ran"));
    CHECK_FALSE(fs::exists(folder.path() / "mark er.exe.ran"));
}

TEST_CASE("what cannot be started is a run-time error")
{
    Folder folder;
    folder.marker("tool.exe");
    const struct
    {
        const char* name;
        std::string path;
        int error;
    } cases[] {
        { "missing file", (folder.path() / "gone.exe").string(),
            runtime::RuntimeError::FileNotFound },
        { "missing folder", (folder.path() / "gone" / "tool.exe").string(),
            runtime::RuntimeError::FileNotFound },
        { "a folder", folder.path().string(), runtime::RuntimeError::InvalidCall },
        { "empty path", "", runtime::RuntimeError::InvalidCall },
        { "a name without its extension", (folder.path() / "tool").string(),
            runtime::RuntimeError::FileNotFound },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(startError(c.path) == c.error);
    }
}

TEST_CASE("no search: a bare name is looked for in the working folder alone")
{
    Folder onPath;
    Folder working;
    const std::string program = onPath.marker("on path.exe");
    const std::string local = working.marker("here.exe");
    const fs::path cwd = fs::current_path();
    fs::current_path(working.path());
    char oldPath[32768] {};
    GetEnvironmentVariableA("PATH", oldPath, sizeof oldPath);
    SetEnvironmentVariableA("PATH", (onPath.path().string() + ";" + oldPath).c_str());

    CHECK(startError("on path.exe") == runtime::RuntimeError::FileNotFound);
    CHECK(startError("on path") == runtime::RuntimeError::FileNotFound);
    CHECK(startError("here.exe") == 0);
    CHECK(markerRan(local).value_or("(did not run)") == "\"here.exe\"");
    CHECK_FALSE(fs::exists(program + ".ran"));

    SetEnvironmentVariableA("PATH", oldPath);
    fs::current_path(cwd);
}

TEST_CASE("file lookup: ordinary files only")
{
    Folder folder;
    const std::string tool = folder.marker("MSINFO32.EXE");
    const std::string hidden = folder.marker("hidden.exe");
    REQUIRE(SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
    const std::string folderPath = folder.path().string();
    const struct
    {
        const char* name;
        std::string path;
        std::string found;
    } cases[] {
        { "a file", tool, "MSINFO32.EXE" },
        { "a file, other case", folderPath + "\\msinfo32.exe", "msinfo32.exe" },
        { "two separators in a row", folderPath + "\\\\MSINFO32.EXE", "MSINFO32.EXE" },
        { "a folder", folderPath, "" },
        { "a hidden file", hidden, "" },
        { "a missing file", folderPath + "\\gone.exe", "" },
        { "a pattern is no file", folderPath + "\\MSINFO*.EXE", "" },
        { "empty path", "", "" },
    };
    runtime::HostShell shell;
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(shell.dir(c.path) == c.found);
    }
}

TEST_CASE("System Info with the system's registry and program start")
{
    Folder folder;
    const std::string folderPath = folder.path().string();
    const std::string program = folder.marker("sys info;1.exe");
    const std::string tool = folder.marker("MSINFO32.EXE");
    const fs::path empty = folder.path() / "empty";
    fs::create_directory(empty);

    struct Case
    {
        const char* name;
        std::optional<std::string> path; // location 1; none: missing
        DWORD pathType;
        std::optional<std::string> folder; // location 2; none: missing
        std::string started; // the marker that must have run; "": none, the box instead
        std::string commandLine; // the path it was started by
    };
    const Case cases[] {
        { "path started as it is", withZero(program), REG_SZ, std::nullopt, program, program },
        { "path to a missing file", withZero(folderPath + "\\gone.exe"), REG_SZ, std::nullopt, "",
            "" },
        { "path to a folder", withZero(folderPath), REG_SZ, std::nullopt, "", "" },
        { "path as an expandable string", withZero(program), REG_EXPAND_SZ, std::nullopt, "", "" },
        { "folder with the tool", std::nullopt, REG_SZ, withZero(folderPath), tool,
            folderPath + "\\MSINFO32.EXE" },
        { "folder with the tool, stored without a zero", std::nullopt, REG_SZ, folderPath, tool,
            folderPath + "\\MSINFO32.EXE" },
        { "folder ending in a separator", std::nullopt, REG_SZ, withZero(folderPath + "\\"), tool,
            folderPath + "\\\\MSINFO32.EXE" },
        { "folder without the tool", std::nullopt, REG_SZ, withZero(empty.string()), "", "" },
        { "both missing", std::nullopt, REG_SZ, std::nullopt, "", "" },
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        fs::remove(program + ".ran");
        fs::remove(tool + ".ran");
        RegistryScratch first(location1);
        RegistryScratch second(location2);
        if (c.path)
            first.set("PATH", c.pathType, *c.path);
        else
            first.remove("PATH");
        if (c.folder)
            second.set("MSINFO", REG_SZ, *c.folder);
        else
            second.remove("MSINFO");

        runtime::HostRegistry registry;
        runtime::HostShell shell;
        RecordingMessageBoxes boxes;
        about::StartSysInfo(registry, shell, boxes);
        if (c.started.empty()) {
            CHECK(boxes.boxes
                == std::vector<RecordingMessageBoxes::Box> { { unavailable, 0, std::nullopt } });
        } else {
            CHECK(boxes.boxes.empty());
            CHECK(markerRan(c.started).value_or("(did not run)") == '"' + c.commandLine + '"');
        }
    }
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program start and the file lookup of the system, alone and as the
// System Info button uses them with the system's registry.

#include <doctest/doctest.h>

#include "about/sysinfo.h"
#include "runtime/host/host_registry.h"
#include "runtime/host/host_shell.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/lang/error.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/stringify.h"
#include "tests/windows/handles.h"
#include "tests/windows/registry_key.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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

// Paths as the runtime's UTF-8 texts, and back.
std::string utf8(const fs::path& path) { return runtime::toUtf8(path.native()); }

fs::path pathOf(const std::string& text) { return fs::path(*runtime::exactWide(text)); }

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

    // A copy of the marker program under `name` (UTF-8); returns its full
    // path.
    std::string marker(const std::string& name) const
    {
        const fs::path copy = path_ / pathOf(name);
        fs::copy_file(markerProgram(), copy);
        return utf8(copy);
    }

    // A file under `name` holding `text`; returns its full path.
    std::string file(const std::string& name, const std::string& text) const
    {
        const fs::path file = path_ / pathOf(name);
        std::ofstream(file, std::ios::binary) << text;
        return utf8(file);
    }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// What a marker wrote when it ran.
struct MarkerRun
{
    std::string commandLine;
    std::string show; // "FLAG STYLE" of its start-up information
    bool inherited = false; // whether it held the test's pipe
};

// The marker's file read whole: its three lines, each ended. Empty while it
// cannot be opened (the marker's rename may still hold it) or is shorter.
std::optional<std::string> wholeReport(const fs::path& ran)
{
    std::ifstream file(ran, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    const std::string report = text.str();
    if (std::count(report.begin(), report.end(), '\n') < 3 || !report.ends_with('\n'))
        return std::nullopt;
    return report;
}

// Waits until the marker started as `program` has written its file whole,
// or gives up after 30 s. The file's name appears before the marker has let
// go of it, so its being there is no sign that it can be read: the wait is
// for all three lines.
std::optional<MarkerRun> markerRan(const std::string& program)
{
    const fs::path ran = pathOf(program + ".ran");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<std::string> report;
    while (!(report = wholeReport(ran))) {
        if (std::chrono::steady_clock::now() > deadline) {
            if (fs::exists(ran))
                FAIL("the marker's file " << utf8(ran) << " never held its three lines");
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::istringstream file(*report);
    MarkerRun run;
    std::string show, inherited;
    std::getline(file, run.commandLine);
    std::getline(file, show);
    std::getline(file, inherited);
    REQUIRE(show.starts_with("show "));
    REQUIRE(inherited.starts_with("inherited "));
    run.show = show.substr(5);
    run.inherited = inherited == "inherited 1";
    return run;
}

std::string commandLineRun(const std::string& program)
{
    const auto run = markerRan(program);
    return run ? run->commandLine : "(did not run)";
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
    CHECK(commandLineRun(program) == '"' + program + '"');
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
            runtime::RuntimeError::InvalidCall },
        { "a name ending in a dot", (folder.path() / "tool.exe.").string(),
            runtime::RuntimeError::InvalidCall },
        { "not UTF-8", utf8(folder.path()) + "\\tool\xff.exe", runtime::RuntimeError::InvalidCall },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(startError(c.path) == c.error);
    }
}

TEST_CASE("no search: a path that is not absolute is no program")
{
    Folder onPath;
    Folder working;
    const std::string program = onPath.marker("on path.exe");
    const std::string local = working.marker("here.exe");
    const std::string workingPath = utf8(working.path());
    const fs::path cwd = fs::current_path();
    fs::current_path(working.path());
    char oldPath[32768] {};
    GetEnvironmentVariableA("PATH", oldPath, sizeof oldPath);
    SetEnvironmentVariableA("PATH", (onPath.path().string() + ";" + oldPath).c_str());

    const struct
    {
        const char* name;
        std::string path;
    } cases[] {
        { "a bare name on PATH", "on path.exe" },
        { "a bare name in the working folder", "here.exe" },
        { "below the working folder", ".\\here.exe" },
        { "on the current drive, without its letter", workingPath.substr(2) + "\\here.exe" },
        { "relative to a drive's working folder", workingPath.substr(0, 2) + "here.exe" },
    };
    runtime::HostShell shell;
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(startError(c.path) == runtime::RuntimeError::InvalidCall);
        CHECK(shell.dir(c.path) == "");
    }
    CHECK(startError(local) == 0);
    CHECK(commandLineRun(local) == '"' + local + '"');
    CHECK_FALSE(fs::exists(program + ".ran"));

    SetEnvironmentVariableA("PATH", oldPath);
    fs::current_path(cwd);
}

TEST_CASE("file lookup: ordinary files only")
{
    Folder folder;
    const std::string tool = folder.marker("MSINFO32.EXE");
    const std::string hidden = folder.marker("hidden.exe");
    REQUIRE(SetFileAttributesW(pathOf(hidden).c_str(), FILE_ATTRIBUTE_HIDDEN));
    // A system file where a look-up with attributes 0 might take it for the
    // tool.
    Folder systemFolder;
    const std::string system = systemFolder.marker("MSINFO32.EXE");
    REQUIRE(SetFileAttributesW(pathOf(system).c_str(), FILE_ATTRIBUTE_SYSTEM));
    const std::string omega = folder.marker("\u03a9 \U0001f600.exe");
    const std::string folderPath = utf8(folder.path());
    const struct
    {
        const char* name;
        std::string path;
        std::string found;
    } cases[] {
        { "a file", tool, "MSINFO32.EXE" },
        { "a file, other case", folderPath + "\\msinfo32.exe", "msinfo32.exe" },
        { "two separators in a row", folderPath + "\\\\MSINFO32.EXE", "MSINFO32.EXE" },
        { "a name outside ASCII", omega, "\u03a9 \U0001f600.exe" },
        { "a full-width look-alike is another name", folderPath + "\\\uff2dSINFO32.EXE", "" },
        { "a folder", folderPath, "" },
        { "a hidden file", hidden, "" },
        { "a system file", system, "" },
        { "a missing file", folderPath + "\\gone.exe", "" },
        { "a pattern is no file", folderPath + "\\MSINFO*.EXE", "" },
        { "empty path", "", "" },
    };
    runtime::HostShell shell;
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(shell.dir(c.path) == c.found);
    }
    // A path that UTF-16 cannot carry names no file: a run-time error, as
    // for any failed look-up.
    CHECK_THROWS_AS(shell.dir(folderPath + "\\MSINFO32\xff.EXE"), runtime::RuntimeError);
}

TEST_CASE("the started program inherits no handle, and its handles are closed")
{
    Folder folder;
    const std::string program = folder.marker("tool.exe");
    // An inheritable pipe whose writing end the marker looks for.
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    REQUIRE(CreatePipe(&read, &write, &inherit, 0));
    REQUIRE(SetEnvironmentVariableW(
        L"QUOMIRA_MARKER_PIPE", std::to_wstring(reinterpret_cast<std::uintptr_t>(write)).c_str()));

    runtime::HostShell shell;
    const std::size_t handlesBefore = handleCount();
    shell.startProgram(program, runtime::Shell::NormalFocus);
    const std::size_t handlesAfter = handleCount();
    const auto run = markerRan(program);
    REQUIRE(run.has_value());
    CHECK_FALSE(run->inherited);
    DWORD waiting = 1;
    REQUIRE(PeekNamedPipe(read, nullptr, 0, nullptr, &waiting, nullptr));
    CHECK(waiting == 0);
    // Neither the process's nor its thread's handle is left open here.
    CHECK(handlesAfter == handlesBefore);
    // Started normally, with the focus: window style 1.
    CHECK(run->show == "1 1");

    SetEnvironmentVariableW(L"QUOMIRA_MARKER_PIPE", nullptr);
    CloseHandle(write);
    CloseHandle(read);
}

TEST_CASE("System Info with the system's registry and program start")
{
    Folder folder;
    const std::string folderPath = utf8(folder.path());
    const std::string program = folder.marker("sys info;1.exe");
    const std::string tool = folder.marker("MSINFO32.EXE");
    const std::string omega = folder.marker("\u03a9mega \U0001f600.exe");
    const std::string upper = folder.marker("TOOL.Exe");
    const fs::path empty = folder.path() / "empty";
    fs::create_directory(empty);
    // A folder whose MSINFO32.EXE is a system file: no tool for the look-up.
    Folder systemFolder;
    const std::string systemTool = systemFolder.marker("MSINFO32.EXE");
    REQUIRE(SetFileAttributesW(pathOf(systemTool).c_str(), FILE_ATTRIBUTE_SYSTEM));
    // Decoys: what a conversion to a look-alike, or the command interpreter,
    // would run instead of refusing.
    const std::string decoy = folder.marker("marker.exe");
    const std::string replaced = folder.marker("m\ufffd.exe");
    const std::string interpreted = folderPath + "\\Windows_NT.bat.ran";
    folder.file("Windows_NT.bat", "@echo ran> \"" + interpreted + "\"\r\n");
    folder.file("%OS%.bat", "@echo ran> \"" + interpreted + "\"\r\n");
    folder.file("tool.cmd", "@echo ran> \"" + interpreted + "\"\r\n");
    const std::wstring unpaired = folder.path().native() + L"\\m\xD800.exe" + L'\0';

    struct Case
    {
        const char* name;
        std::optional<std::string> path; // location 1; none: missing
        DWORD pathType;
        std::optional<std::string> folder; // location 2; none: missing
        std::string started; // the marker that must have run; "": none, the box instead
        std::string commandLine; // the path it was started by
        std::wstring pathUnits = {}; // location 1 as UTF-16 units, in place of `path`
    };
    const Case cases[] {
        { "path started as it is", withZero(program), REG_SZ, std::nullopt, program, program },
        { "path outside ASCII started as it is", withZero(omega), REG_SZ, std::nullopt, omega,
            omega },
        { "program type in any case", withZero(upper), REG_SZ, std::nullopt, upper, upper },
        { "path to a missing file", withZero(folderPath + "\\gone.exe"), REG_SZ, std::nullopt, "",
            "" },
        { "full-width look-alike of a program", withZero(folderPath + "\\\uff4darker.exe"), REG_SZ,
            std::nullopt, "", "" },
        { "unpaired surrogate", std::nullopt, REG_SZ, std::nullopt, "", "", unpaired },
        { "batch file", withZero(folderPath + "\\%OS%.bat"), REG_SZ, std::nullopt, "", "" },
        { "batch file ending in a dot", withZero(folderPath + "\\Windows_NT.bat."), REG_SZ,
            std::nullopt, "", "" },
        { "command file", withZero(folderPath + "\\tool.cmd"), REG_SZ, std::nullopt, "", "" },
        { "path to a folder", withZero(folderPath), REG_SZ, std::nullopt, "", "" },
        { "path as an expandable string", withZero(program), REG_EXPAND_SZ, std::nullopt, "", "" },
        { "folder with the tool", std::nullopt, REG_SZ, withZero(folderPath), tool,
            folderPath + "\\MSINFO32.EXE" },
        { "folder with the tool, stored without a zero", std::nullopt, REG_SZ, folderPath, tool,
            folderPath + "\\MSINFO32.EXE" },
        { "folder ending in a separator", std::nullopt, REG_SZ, withZero(folderPath + "\\"), tool,
            folderPath + "\\\\MSINFO32.EXE" },
        { "folder without the tool", std::nullopt, REG_SZ, withZero(utf8(empty)), "", "" },
        { "folder whose tool is a system file", std::nullopt, REG_SZ,
            withZero(utf8(systemFolder.path())), "", "" },
        { "both missing", std::nullopt, REG_SZ, std::nullopt, "", "" },
        // Read only up to the zero, these would be a batch file for the
        // system and a program for a check that read the whole text.
        { "path with a zero inside", withZero(folderPath + "\\Windows_NT.bat" + '\0' + program),
            REG_SZ, std::nullopt, "", "" },
        { "folder with a zero inside", std::nullopt, REG_SZ,
            withZero(folderPath + "\\Windows_NT.bat" + '\0' + folderPath), "", "" },
        // Relative to the working folder, which holds the tool.
        { "bare name", withZero("MSINFO32.EXE"), REG_SZ, std::nullopt, "", "" },
        { "path without its drive", withZero(folderPath.substr(2) + "\\MSINFO32.EXE"), REG_SZ,
            std::nullopt, "", "" },
        { "path relative to a drive's working folder",
            withZero(folderPath.substr(0, 2) + "MSINFO32.EXE"), REG_SZ, std::nullopt, "", "" },
        { "relative folder", std::nullopt, REG_SZ, withZero("."), "", "" },
    };
    // The working folder holds the tool, for the relative paths above.
    struct WorkingFolder
    {
        explicit WorkingFolder(const fs::path& folder) { fs::current_path(folder); }
        ~WorkingFolder() { fs::current_path(saved); }
        fs::path saved = fs::current_path();
    } working(folder.path());
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        for (const std::string& marker : { program, tool, omega, upper })
            fs::remove(pathOf(marker + ".ran"));
        RegistryScratch first(location1);
        RegistryScratch second(location2);
        if (c.path)
            first.set("PATH", c.pathType, *c.path);
        else if (!c.pathUnits.empty())
            first.setUnits("PATH", c.pathType, c.pathUnits);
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
            // The box shows that the start failed: nothing was started.
            CHECK(boxes.boxes
                == std::vector<RecordingMessageBoxes::Box> { { unavailable, 0, std::nullopt } });
        } else {
            CHECK(boxes.boxes.empty());
            CHECK(commandLineRun(c.started) == '"' + c.commandLine + '"');
        }
    }
    CHECK_FALSE(fs::exists(pathOf(decoy + ".ran")));
    CHECK_FALSE(fs::exists(pathOf(replaced + ".ran")));
    CHECK_FALSE(fs::exists(interpreted));
    CHECK_FALSE(fs::exists(pathOf(systemTool + ".ran")));
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer and the uninstaller, run silently as scripts run them: what
// they install and register, that they touch no file of anyone else's, that
// they change nothing and say so while a program of Quomira100 runs (its
// mark held by the test; the real window running is in installer_pages_test), and
// that the system PATH after uninstalling is the PATH before installing.

#include "app/running_mark_win.h"
#include "app/version_info.h"
#include "runtime/host/wide_text_win.h"
#include "tests/support/process.h"
#include "tests/support/stringify.h"
#include "tests/support/wait.h"

#include <aclapi.h>
#include <algorithm>
#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sddl.h>
#include <shlobj.h>
#include <sstream>
#include <string>
#include <tlhelp32.h>
#include <vector>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

const wchar_t* const uninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quomira100";
const wchar_t* const environmentKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
// Exit statuses: refused with nothing changed; failed after the first write,
// with what was written taken back.
constexpr DWORD failed = 2;
constexpr DWORD rolledBack = 3;

std::string utf8(const std::wstring& text) { return runtime::toUtf8(text); }

fs::path besideThisTest(const char* relative)
{
    wchar_t self[MAX_PATH] {};
    REQUIRE(GetModuleFileNameW(nullptr, self, MAX_PATH) < MAX_PATH);
    return (fs::path(self).parent_path() / relative).lexically_normal();
}

fs::path knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t* path = nullptr;
    REQUIRE(SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK);
    fs::path folder(path);
    CoTaskMemFree(path);
    return folder;
}

const fs::path defaultFolder() { return knownFolder(FOLDERID_ProgramFiles) / "Quomira100"; }
const fs::path shortcut() { return knownFolder(FOLDERID_CommonPrograms) / "Quomira100.lnk"; }
const fs::path setup() { return besideThisTest(QUOMIRA_SETUP_FROM_TEST); }

std::vector<std::string> installedNames()
{
    std::vector<std::string> names { QUOMIRA_INSTALLED_FILES };
    names.push_back("Uninstall.exe");
    names.push_back("installed-files.txt");
    return names;
}

// A value of the uninstaller's key in the 64-bit registry, or nothing.
std::optional<std::wstring> uninstallValue(const wchar_t* name)
{
    wchar_t data[2048] {};
    DWORD size = sizeof data - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, uninstallKey, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY,
            nullptr, data, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(data);
}

std::optional<DWORD> uninstallNumber(const wchar_t* name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, uninstallKey, name,
            RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, nullptr, &value, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool uninstallKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &key)
        != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Whether the program that QuietUninstallString starts (its first,
// quoted, word) is there.
bool uninstallerExists()
{
    const auto quiet = uninstallValue(L"QuietUninstallString");
    if (!quiet || !quiet->starts_with(L'"'))
        return false;
    const std::size_t end = quiet->find(L'"', 1);
    return end != std::wstring::npos && fs::exists(fs::path(quiet->substr(1, end - 1)));
}

void removeUninstallKey()
{
    const std::wstring key(uninstallKey);
    const std::wstring parent = key.substr(0, key.rfind(L'\\'));
    HKEY opened = nullptr;
    REQUIRE(RegOpenKeyExW(
                HKEY_LOCAL_MACHINE, parent.c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &opened)
        == ERROR_SUCCESS);
    RegDeleteTreeW(opened, key.substr(parent.size() + 1).c_str());
    RegCloseKey(opened);
}

// The system PATH as stored, %...% unexpanded, with its type.
struct SystemPath
{
    DWORD type = REG_NONE;
    std::wstring text;
    bool operator==(const SystemPath&) const = default;
};

SystemPath systemPath()
{
    SystemPath path;
    DWORD size = 0;
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    REQUIRE(
        RegGetValueW(HKEY_LOCAL_MACHINE, environmentKey, L"Path", flags, &path.type, nullptr, &size)
        == ERROR_SUCCESS);
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    REQUIRE(RegGetValueW(
                HKEY_LOCAL_MACHINE, environmentKey, L"Path", flags, &path.type, data.data(), &size)
        == ERROR_SUCCESS);
    data.resize(wcslen(data.c_str()));
    path.text = data;
    return path;
}

void setSystemPath(const SystemPath& path)
{
    HKEY key = nullptr;
    REQUIRE(
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, environmentKey, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key)
        == ERROR_SUCCESS);
    const LONG status =
        RegSetValueExW(key, L"Path", 0, path.type, reinterpret_cast<const BYTE*>(path.text.c_str()),
            static_cast<DWORD>((path.text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    REQUIRE(status == ERROR_SUCCESS);
}

// The entries of the PATH that name the folder.
int pathEntries(const SystemPath& path, const fs::path& folder)
{
    int count = 0;
    std::wstringstream entries(path.text);
    for (std::wstring entry; std::getline(entries, entry, L';');)
        if (CompareStringOrdinal(entry.c_str(), -1, folder.c_str(), -1, TRUE) == CSTR_EQUAL)
            ++count;
    return count;
}

// Runs a command line as the shell would and waits for its process; returns
// its exit code.
DWORD runCommandLine(std::wstring commandLine)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    REQUIRE(testsupport::startProcess(nullptr, commandLine, false, 0, startup, process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

DWORD install(const std::wstring& options = L"")
{
    return runCommandLine(L"\"" + setup().wstring() + L"\" /S" + options);
}

// Starts a command line and returns its process at once.
HANDLE startCommandLine(std::wstring commandLine)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    REQUIRE(testsupport::startProcess(nullptr, commandLine, false, 0, startup, process));
    CloseHandle(process.hThread);
    return process.hProcess;
}

// A copy of this program, started suspended: a process that runs, and is
// no uninstaller, until end() or the end of its scope.
class HeldProcess
{
public:
    HeldProcess()
    {
        std::wstring self(32768, L'\0');
        self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
        REQUIRE(!self.empty());
        std::wstring commandLine = L"\"" + self + L"\"";
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        REQUIRE(testsupport::startProcess(
            nullptr, commandLine, false, CREATE_SUSPENDED, startup, process_));
    }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;
    ~HeldProcess() { end(); }
    DWORD id() const { return process_.dwProcessId; }
    void end()
    {
        if (!process_.hProcess)
            return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
    }

private:
    PROCESS_INFORMATION process_ {};
};

DWORD exitCodeOf(HANDLE process)
{
    WaitForSingleObject(process, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code;
}

// Whether a copy of the uninstaller runs from the temporary folder: the one
// that removes an uninstaller run in its folder (ns*.tmp.exe), or the one an
// uninstaller run by hand hands over to (Au_.exe, Un_*.exe).
bool uninstallerCopyRuns()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    REQUIRE(snapshot != INVALID_HANDLE_VALUE);
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    bool runs = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !runs;
         more = Process32NextW(snapshot, &entry)) {
        const std::wstring name = entry.szExeFile;
        runs = (name.starts_with(L"ns") && name.ends_with(L".tmp.exe")) || name == L"Au_.exe"
            || name.starts_with(L"Un_");
    }
    CloseHandle(snapshot);
    return runs;
}

// Waits for the uninstaller's copy to end, and with it its last removals.
void waitForUninstallerCopy()
{
    CHECK_MESSAGE(waitUntil([] { return !uninstallerCopyRuns(); }, std::chrono::seconds(60)),
        "waited for the uninstaller's copy in the temporary folder to end");
}

// The registered quiet uninstall: its exit status is the outcome; the copy
// that removes the uninstaller itself has ended when this returns.
DWORD uninstall()
{
    const auto quiet = uninstallValue(L"QuietUninstallString");
    REQUIRE(quiet);
    const DWORD code = runCommandLine(*quiet);
    waitForUninstallerCopy();
    return code;
}

// Every file in a folder, by name, with its contents.
std::map<std::string, std::string> contents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream data;
        data << in.rdbuf();
        files[utf8(entry.path().filename().wstring())] = data.str();
    }
    return files;
}

void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::map<std::string, std::string> othersFiles()
{
    return { { "README.md", "someone else's README.md\n" },
        { "LICENSE.txt", "someone else's LICENSE.txt\n" },
        { "Uninstall.exe", "someone else's Uninstall.exe\n" },
        { "other.txt", "a file of someone else's\n" } };
}

void writeFiles(const fs::path& folder, const std::map<std::string, std::string>& files)
{
    for (const auto& [name, text] : files)
        writeFile(folder / name, text);
}

// The target of a shortcut file.
fs::path shortcutTarget(const fs::path& file)
{
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* link = nullptr;
    IPersistFile* persist = nullptr;
    wchar_t target[MAX_PATH] {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
            reinterpret_cast<void**>(&link)))) {
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ)))
                link->GetPath(target, MAX_PATH, nullptr, 0);
            persist->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return target;
}

const fs::path scratch = L"C:\\quomira-installer-test";

// No copy installed, no test folder, and the PATH as it was, before each
// test; the PATH it finds is the one each test must find again.
// Removes a folder of the test's; the uninstaller's copy may still be
// removing its own folder, so each try waits for that.
void removeFolder(const fs::path& folder)
{
    CHECK_MESSAGE(waitUntil(
                      [&] {
                          std::error_code error;
                          fs::remove_all(folder, error);
                          return !fs::exists(folder, error);
                      },
                      std::chrono::seconds(30)),
        "waited to remove " << utf8(folder.wstring()));
}

// No copy installed, no test folder, and the PATH as it was, before each
// test; the PATH it finds is the one each test must find again.
struct CleanMachine
{
    CleanMachine()
    {
        REQUIRE(fs::exists(setup()));
        // A copy that a case stopped half-way left installed is uninstalled;
        // a registration whose uninstaller went with its folder is removed as
        // it is, so that one stopped case does not fail every case after it.
        if (uninstallKeyExists() && uninstallerExists())
            uninstall();
        if (uninstallKeyExists())
            removeUninstallKey();
        REQUIRE_FALSE(uninstallKeyExists());
        removeFolder(scratch);
        removeFolder(defaultFolder());
        std::error_code error;
        fs::remove(shortcut(), error);
        // PATH entries that a run stopped half-way left behind go too.
        SystemPath path = systemPath();
        std::wstring kept;
        std::wstringstream entries(path.text);
        for (std::wstring entry; std::getline(entries, entry, L';');)
            if (entry != defaultFolder().wstring() && !entry.starts_with(scratch.wstring()))
                kept += (kept.empty() ? L"" : L";") + entry;
        if (kept != path.text) {
            path.text = kept;
            setSystemPath(path);
        }
        before = systemPath();
    }
    ~CleanMachine()
    {
        if (uninstallKeyExists())
            uninstall();
        removeFolder(scratch);
    }
    SystemPath before;
};

} // namespace

TEST_CASE_FIXTURE(CleanMachine, "install, its registration, and uninstall")
{
    REQUIRE(install() == 0);

    const fs::path folder = defaultFolder();
    const auto names = installedNames();
    auto installed = contents(folder);
    std::vector<std::string> found;
    for (const auto& file : installed)
        found.push_back(file.first);
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    CHECK(found == expected);

    // The list names what is there, one name a line.
    std::string list;
    for (const std::string& name : names)
        list += name + "\r\n";
    CHECK(installed["installed-files.txt"] == list);

    CHECK(fs::is_regular_file(shortcut()));
    CHECK(shortcutTarget(shortcut()) == folder / QUOMIRA_SHORTCUT_PROGRAM);

    const struct
    {
        const wchar_t* name;
        std::wstring value;
    } values[] {
        { L"DisplayName", L"Quomira " QUOMIRA_DISPLAY_VERSION },
        { L"DisplayVersion", L"" QUOMIRA_DISPLAY_VERSION },
        { L"Publisher", L"the Quomira100 developers" },
        { L"InstallLocation", folder.wstring() },
        { L"DisplayIcon", (folder / QUOMIRA_SHORTCUT_PROGRAM).wstring() },
        { L"UninstallString", L"\"" + (folder / "Uninstall.exe").wstring() + L"\"" },
        { L"QuietUninstallString",
            L"\"" + (folder / "Uninstall.exe").wstring() + L"\" /S _?=" + folder.wstring() },
        { L"PathEntry", folder.wstring() },
    };
    for (const auto& value : values) {
        INFO(utf8(value.name));
        CHECK(utf8(uninstallValue(value.name).value_or(L"(missing)")) == utf8(value.value));
    }
    CHECK(uninstallNumber(L"NoModify") == 1u);
    CHECK(uninstallNumber(L"NoRepair") == 1u);
    // What was installed, in KiB rounded up: not the folder's other files.
    std::uintmax_t bytes = 0;
    for (const auto& file : installed)
        bytes += file.second.size();
    CHECK(uninstallNumber(L"EstimatedSize") == (bytes + 1023) / 1024);

    // The folder is on PATH once, after everything that was there.
    const SystemPath after = systemPath();
    CHECK(after.type == before.type);
    CHECK(utf8(after.text) == utf8(before.text + L";" + folder.wstring()));

    // The installed command line works where it was put.
    const auto run =
        testsupport::runProcess(utf8((folder / "quomira.exe").wstring()), { "6", "0.1", "100" });
    CHECK(run.out == "$177.15609999999998\r\n");
    CHECK(run.status == 0);

    // A file of the user's own in the folder stays, and so does the folder.
    writeFile(folder / "notes.txt", "mine\n");
    REQUIRE(uninstall() == 0);
    CHECK(contents(folder) == std::map<std::string, std::string> { { "notes.txt", "mine\n" } });
    CHECK_FALSE(fs::exists(shortcut()));
    CHECK_FALSE(uninstallKeyExists());
    CHECK(utf8(systemPath().text) == utf8(before.text));
    removeFolder(folder);

    // Installed again and uninstalled with nothing of the user's: nothing at
    // all is left.
    REQUIRE(install() == 0);
    REQUIRE(uninstall() == 0);
    CHECK(waitUntil([&] { return !fs::exists(folder); }, std::chrono::seconds(30)));
    CHECK_FALSE(fs::exists(shortcut()));
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "a folder of someone else's")
{
    const auto others = othersFiles();
    writeFiles(scratch, others);

    SUBCASE("chosen as the place: the installer makes a folder of its own in it")
    {
        REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
        const fs::path folder = scratch / "Quomira100";
        CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
        CHECK(fs::is_regular_file(folder / "Uninstall.exe"));
        CHECK(contents(scratch).size() == others.size() + 1);
        for (const auto& [name, text] : others) {
            INFO(name);
            CHECK(contents(scratch)[name] == text);
        }
        // The uninstaller run by hand, as a user would, from its folder: it
        // hands over to a copy of itself, which removes the rest but the
        // user's own file.
        writeFile(folder / "notes.txt", "mine\n");
        CHECK(runCommandLine(L"\"" + (folder / "Uninstall.exe").wstring() + L"\" /S") == 0);
        // It has handed over to its copy: that one's end is the end.
        CHECK_MESSAGE(waitUntil([&] { return uninstallerCopyRuns() || !uninstallKeyExists(); },
                          std::chrono::seconds(30)),
            "waited for the uninstaller's copy to start");
        waitForUninstallerCopy();
        CHECK_FALSE(uninstallKeyExists());
        CHECK(contents(folder) == std::map<std::string, std::string> { { "notes.txt", "mine\n" } });
        removeFolder(folder);
        CHECK(contents(scratch) == others);
    }

    SUBCASE("named Quomira100 and holding files of the same names: refused")
    {
        const fs::path folder = scratch / "Quomira100";
        writeFiles(folder, others);
        CHECK(install(L" /D=" + folder.wstring()) == failed);
        CHECK(contents(folder) == others);
        CHECK_FALSE(uninstallKeyExists());
        CHECK_FALSE(fs::exists(shortcut()));
    }

    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "a list that names files outside the folder")
{
    // The folder may be writable by users, who must not make an
    // administrator's uninstaller remove what is not in it.
    REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
    const fs::path folder = scratch / "Quomira100";
    writeFile(scratch / "victim.txt", "keep\n");
    {
        std::ofstream list(folder / "installed-files.txt", std::ios::binary | std::ios::app);
        list << "..\\victim.txt\r\n"
             << utf8((scratch / "victim.txt").wstring()) << "\r\n../victim.txt\r\n";
    }
    REQUIRE(uninstall() == 0);
    CHECK(waitUntil([&] { return !fs::exists(folder); }, std::chrono::seconds(30)));
    CHECK(contents(scratch) == std::map<std::string, std::string> { { "victim.txt", "keep\n" } });
}

TEST_CASE_FIXTURE(CleanMachine, "installed twice")
{
    REQUIRE(install() == 0);
    const auto first = contents(defaultFolder());
    const auto size = uninstallNumber(L"EstimatedSize");
    // The size is that of what was installed, not of what is in the folder.
    writeFile(defaultFolder() / "notes.txt", std::string(200000, 'n'));
    // A second install goes to the folder of the first: one copy, one
    // registration, one PATH entry. Asked for another folder, it refuses and
    // changes nothing; asked for the first one's, as a user may write it, it
    // updates it.
    CHECK(install(L" /D=" + scratch.wstring()) == failed);
    CHECK_FALSE(fs::exists(scratch));
    CHECK(contents(defaultFolder()).size() == first.size() + 1);
    CHECK(
        utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(defaultFolder().wstring()));
    std::wstring sameInCapitals = defaultFolder().wstring();
    CharUpperW(sameInCapitals.data());
    CHECK(install(L" /D=" + sameInCapitals + L"\\") == 0);
    CHECK(install(L" /D=" + defaultFolder().parent_path().wstring()) == 0);
    auto again = contents(defaultFolder());
    CHECK(again.erase("notes.txt") == 1);
    CHECK(again == first);
    CHECK(uninstallNumber(L"EstimatedSize") == size);
    CHECK(
        utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(defaultFolder().wstring()));
    CHECK(pathEntries(systemPath(), defaultFolder()) == 1);
    // Without PATH the second time, the first one's entry stays recorded and
    // is taken out on uninstalling.
    CHECK(install(L" /NOPATH") == 0);
    CHECK(pathEntries(systemPath(), defaultFolder()) == 1);
    REQUIRE(uninstall() == 0);
    CHECK(contents(defaultFolder()).size() == 1);
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "a copy whose folder was deleted by hand")
{
    REQUIRE(install() == 0);
    removeFolder(defaultFolder());
    // Installed elsewhere then: the old registration and its PATH entry go.
    REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
    const fs::path folder = scratch / "Quomira100";
    CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
    CHECK(pathEntries(systemPath(), defaultFolder()) == 0);
    CHECK(pathEntries(systemPath(), folder) == 1);
    REQUIRE(uninstall() == 0);
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "the command line on PATH")
{
    SUBCASE("/NOPATH leaves PATH alone")
    {
        REQUIRE(install(L" /NOPATH") == 0);
        CHECK(systemPath() == before);
        CHECK_FALSE(uninstallValue(L"PathEntry"));
        REQUIRE(uninstall() == 0);
        CHECK(systemPath() == before);
    }

    SUBCASE("an entry of the user's is neither doubled nor taken away")
    {
        SystemPath own = before;
        own.text = defaultFolder().wstring() + L"\\;" + before.text;
        setSystemPath(own);
        REQUIRE(install() == 0);
        CHECK(systemPath() == own);
        CHECK_FALSE(uninstallValue(L"PathEntry"));
        REQUIRE(uninstall() == 0);
        CHECK(systemPath() == own);
        setSystemPath(before);
    }

    SUBCASE("entries added after installing stay")
    {
        REQUIRE(install() == 0);
        SystemPath more = systemPath();
        more.text += L";C:\\later";
        setSystemPath(more);
        REQUIRE(uninstall() == 0);
        CHECK(utf8(systemPath().text) == utf8(before.text + L";C:\\later"));
        setSystemPath(before);
    }
}

TEST_CASE_FIXTURE(CleanMachine, "while a program of Quomira100 runs")
{
    SUBCASE("a first install changes nothing and fails")
    {
        const app::RunningMark running;
        CHECK(install() == failed);
        CHECK_FALSE(fs::exists(defaultFolder()));
        CHECK_FALSE(uninstallKeyExists());
        CHECK_FALSE(fs::exists(shortcut()));
        CHECK(systemPath() == before);
    }

    SUBCASE("an installed copy: reinstall and uninstall change nothing and fail")
    {
        REQUIRE(install() == 0);
        const auto installed = contents(defaultFolder());
        const SystemPath installedPath = systemPath();
        const fs::file_time_type written = fs::last_write_time(defaultFolder() / "Quomira100.exe");
        {
            const app::RunningMark running;
            CHECK(install() == failed);
            CHECK(fs::last_write_time(defaultFolder() / "Quomira100.exe") == written);
            CHECK(uninstall() == failed);
            CHECK(contents(defaultFolder()) == installed);
            CHECK(uninstallKeyExists());
            CHECK(fs::exists(shortcut()));
            CHECK(systemPath() == installedPath);
        }
        CHECK(uninstall() == 0);
        CHECK(waitUntil([&] { return !fs::exists(defaultFolder()); }, std::chrono::seconds(30)));
        CHECK(systemPath() == before);
    }
}

TEST_CASE("both programs hold the mark the installer looks for")
{
    const std::wstring name = app::runningMarkName;
    const std::string bytes(
        reinterpret_cast<const char*>(name.data()), name.size() * sizeof(wchar_t));
    for (const char* program : { QUOMIRA_PROGRAMS_FROM_TEST }) {
        INFO(program);
        std::ifstream in(besideThisTest(program), std::ios::binary);
        REQUIRE(in);
        std::ostringstream data;
        data << in.rdbuf();
        CHECK(data.str().find(bytes) != std::string::npos);
    }
}

namespace {

// Nothing of Quomira100 on the machine: no registration, no Start menu
// entry, no copy in the folders given, PATH as it was.
void checkNothingInstalled(const SystemPath& before, const std::vector<fs::path>& folders)
{
    CHECK_FALSE(uninstallKeyExists());
    CHECK_FALSE(fs::exists(shortcut()));
    CHECK(utf8(systemPath().text) == utf8(before.text));
    for (const fs::path& folder : folders) {
        INFO(utf8(folder.wstring()));
        CHECK_FALSE(fs::exists(folder));
    }
}

// A drive letter that names no drive.
std::wstring missingDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (int letter = 'Y'; letter > 'D'; --letter)
        if (!(drives & (1u << (letter - 'A'))))
            return std::wstring(1, static_cast<wchar_t>(letter)) + L":\\";
    FAIL("every drive letter is taken");
    return {};
}

// Whether a reboot is to delete or move the file.
bool pendingAtReboot(const fs::path& file)
{
    wchar_t data[32768] {};
    DWORD size = sizeof data - 2 * sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
            L"PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, data, &size)
        != ERROR_SUCCESS)
        return false;
    for (const wchar_t* entry = data; *entry; entry += wcslen(entry) + 1) {
        std::wstring name = entry;
        if (name.starts_with(L"\\??\\"))
            name.erase(0, 4);
        if (CompareStringOrdinal(name.c_str(), -1, file.c_str(), -1, TRUE) == CSTR_EQUAL)
            return true;
    }
    return false;
}

} // namespace

TEST_CASE_FIXTURE(CleanMachine, "a folder that cannot be used is refused, not replaced")
{
    const struct
    {
        const char* name;
        std::wstring folder;
    } rows[] {
        { "a character Windows does not allow", scratch.wstring() + L"\\x<y" },
        { "not a full path", L"Tools" },
        { "on the current drive, without its letter", L"\\quomira-installer-test" },
        { "a drive that is not there", missingDrive() + L"Tools" },
        { "a ; that would split PATH", scratch.wstring() + L"\\a;b" },
        { "a % that PATH would expand", scratch.wstring() + L"\\a%OS%b" },
        { "a part ending in a dot", scratch.wstring() + L"\\Tools.\\x" },
        { "too long for the files' names", scratch.wstring() + L"\\" + std::wstring(300, L'l') },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK(install(L" /D=" + row.folder) == failed);
        checkNothingInstalled(before, { defaultFolder(), scratch, L"C:\\xy" });
    }
}

TEST_CASE_FIXTURE(
    CleanMachine, "a PATH that would pass its limit is refused before anything is written")
{
    SystemPath full = before;
    full.text += L";C:\\" + std::wstring(32740 - before.text.size() - 4, L'x');
    setSystemPath(full);
    CHECK(install() == failed);
    CHECK_FALSE(uninstallKeyExists());
    CHECK_FALSE(fs::exists(defaultFolder()));
    CHECK(systemPath() == full);
    // Without the command line on PATH, it installs.
    CHECK(install(L" /NOPATH") == 0);
    CHECK(uninstall() == 0);
    CHECK(systemPath() == full);
    setSystemPath(before);
}

TEST_CASE_FIXTURE(
    CleanMachine, "the uninstaller of a copy renamed away leaves the current copy alone")
{
    const fs::path place = scratch / "Tools";
    const fs::path folder = place / "Quomira100";
    REQUIRE(install(L" /D=" + place.wstring()) == 0);
    const fs::path renamed = scratch / "Old";
    fs::rename(place, renamed);
    REQUIRE(install(L" /D=" + place.wstring()) == 0);
    const auto current = contents(folder);

    const fs::path old = renamed / "Quomira100";
    CHECK(runCommandLine(L"\"" + (old / "Uninstall.exe").wstring() + L"\" /S _?=" + old.wstring())
        == 0);
    waitForUninstallerCopy();
    // The renamed copy's files went; the current copy's registration, Start
    // menu entry and PATH entry stay, and name its folder.
    CHECK(waitUntil([&] { return !fs::exists(old); }, std::chrono::seconds(30)));
    CHECK(contents(folder) == current);
    CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
    CHECK(utf8(uninstallValue(L"PathEntry").value_or(L"")) == utf8(folder.wstring()));
    CHECK(pathEntries(systemPath(), folder) == 1);
    CHECK(shortcutTarget(shortcut()) == folder / QUOMIRA_SHORTCUT_PROGRAM);

    REQUIRE(uninstall() == 0);
    checkNothingInstalled(before, { folder });
}

TEST_CASE_FIXTURE(CleanMachine, "one installer or uninstaller at a time")
{
    SUBCASE("while another holds the lock, both refuse and change nothing")
    {
        HANDLE other = CreateMutexW(nullptr, TRUE, L"Global\\Quomira100.Setup");
        REQUIRE(other != nullptr);
        CHECK(install() == failed);
        checkNothingInstalled(before, { defaultFolder() });
        ReleaseMutex(other);
        CloseHandle(other);

        REQUIRE(install() == 0);
        const auto installed = contents(defaultFolder());
        other = CreateMutexW(nullptr, TRUE, L"Global\\Quomira100.Setup");
        CHECK(uninstall() == failed);
        CHECK(contents(defaultFolder()) == installed);
        CHECK(uninstallKeyExists());
        ReleaseMutex(other);
        CloseHandle(other);
    }

    SUBCASE("two started at once: one copy, and its registration names it")
    {
        const fs::path one = scratch / "one";
        const fs::path two = scratch / "two";
        HANDLE first = startCommandLine(L"\"" + setup().wstring() + L"\" /S /D=" + one.wstring());
        HANDLE second = startCommandLine(L"\"" + setup().wstring() + L"\" /S /D=" + two.wstring());
        const DWORD firstCode = exitCodeOf(first);
        const DWORD secondCode = exitCodeOf(second);
        // The one that waited refused, or came after and updated the copy
        // in its folder; either way it said so.
        CHECK((firstCode == 0 || firstCode == failed));
        CHECK((secondCode == 0 || secondCode == failed));
        std::vector<fs::path> copies;
        for (const fs::path& place : { one, two })
            if (fs::exists(place / "Quomira100" / "Uninstall.exe"))
                copies.push_back(place / "Quomira100");
        REQUIRE(copies.size() == 1);
        CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(copies[0].wstring()));
        CHECK(pathEntries(systemPath(), copies[0]) == 1);
        CHECK(
            pathEntries(systemPath(), (copies[0] == one / "Quomira100" ? two : one) / "Quomira100")
            == 0);
    }
    if (uninstallKeyExists())
        CHECK(uninstall() == 0);
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "a failure after the first write is taken back")
{
    SUBCASE("an update whose file cannot be replaced")
    {
        REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
        const fs::path folder = scratch / "Quomira100";
        const auto installed = contents(folder);
        const SystemPath installedPath = systemPath();
        const auto size = uninstallNumber(L"EstimatedSize");
        // Held open for reading only, README.txt can be copied aside but not
        // written.
        HANDLE held = CreateFileW((folder / "README.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        REQUIRE(held != INVALID_HANDLE_VALUE);
        CHECK(install() == rolledBack);
        CloseHandle(held);
        CHECK(contents(folder) == installed);
        CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
        CHECK(uninstallNumber(L"EstimatedSize") == size);
        CHECK(systemPath() == installedPath);
        CHECK(fs::exists(shortcut()));
        REQUIRE(uninstall() == 0);
    }

    SUBCASE("a program started while the files were written")
    {
        // The mark appears as soon as the uninstaller is in place: after the
        // check before the first write, before the files are all there.
        const fs::path folder = scratch / "Quomira100";
        HANDLE installer =
            startCommandLine(L"\"" + setup().wstring() + L"\" /S /D=" + scratch.wstring());
        std::unique_ptr<app::RunningMark> running;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!running && WaitForSingleObject(installer, 0) == WAIT_TIMEOUT
            && std::chrono::steady_clock::now() < deadline)
            if (fs::exists(folder / "Uninstall.exe"))
                running = std::make_unique<app::RunningMark>();
        CHECK(running != nullptr);
        CHECK(exitCodeOf(installer) == rolledBack);
        running.reset();
        checkNothingInstalled(before, { folder, scratch });
    }
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "the uninstaller removes only what was installed")
{
    SUBCASE("a list line with wildcards is no name")
    {
        REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
        const fs::path folder = scratch / "Quomira100";
        writeFile(folder / "notes.txt", "mine\n");
        writeFile(folder / "plan.doc", "mine too\n");
        {
            std::ofstream list(folder / "installed-files.txt", std::ios::binary | std::ios::app);
            list << "*.txt\r\npl?n.doc\r\n*\r\n";
        }
        CHECK(uninstall() == 0);
        CHECK(contents(folder)
            == std::map<std::string, std::string> {
                { "notes.txt", "mine\n" }, { "plan.doc", "mine too\n" } });
        CHECK_FALSE(uninstallKeyExists());
    }

    SUBCASE("a stray /CLEANUP= deletes nothing")
    {
        REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
        const fs::path folder = scratch / "Quomira100";
        const auto installed = contents(folder);
        const fs::path others = scratch / "other";
        writeFiles(others, othersFiles());
        const std::wstring uninstaller = L"\"" + (folder / "Uninstall.exe").wstring() + L"\"";
        // For its own folder, and for a folder of someone else's, naming a
        // process that runs and is no uninstaller, or none, as the process
        // to wait for. The uninstaller waits for the end of the one named
        // (a minute at most), so the running one is a copy of this test held
        // suspended and ended as soon as the uninstaller has asked who it is:
        // it then sets the event of that process id.
        for (const fs::path& place : { folder, others }) {
            INFO(utf8(place.wstring()));
            HeldProcess held;
            const std::wstring id = std::to_wstring(held.id());
            HANDLE asked =
                CreateEventW(nullptr, TRUE, FALSE, (L"Quomira100.Cleanup." + id).c_str());
            REQUIRE(asked != nullptr);
            HANDLE uninstalling =
                startCommandLine(uninstaller + L" /S /CLEANUP=" + id + L" _?=" + place.wstring());
            CHECK_MESSAGE(WaitForSingleObject(asked, 60000) == WAIT_OBJECT_0,
                "the uninstaller asked who process " << utf8(id) << " is");
            CloseHandle(asked);
            held.end();
            CHECK(exitCodeOf(uninstalling) == 0);
            CHECK(runCommandLine(uninstaller + L" /S /CLEANUP=999999 _?=" + place.wstring()) == 0);
        }
        CHECK(contents(folder) == installed);
        CHECK(contents(others) == othersFiles());
        CHECK_FALSE(pendingAtReboot(folder / "Uninstall.exe"));
        CHECK_FALSE(pendingAtReboot(others / "Uninstall.exe"));
        REQUIRE(uninstall() == 0);
    }

    SUBCASE("the empty folders the install made go with it")
    {
        // The test's folder is not there: the install makes it and two more.
        const fs::path place = scratch / "deep" / "er";
        writeFile(scratch.parent_path() / "quomira-installer-kept" / "kept.txt", "kept\n");
        REQUIRE(install(L" /D=" + place.wstring()) == 0);
        REQUIRE(uninstall() == 0);
        CHECK(waitUntil([&] { return !fs::exists(scratch); }, std::chrono::seconds(30)));
        // A folder that was there before, even an empty one, stays.
        const fs::path kept = scratch.parent_path() / "quomira-installer-kept";
        fs::remove(kept / "kept.txt");
        REQUIRE(install(L" /D=" + (kept / "sub").wstring()) == 0);
        REQUIRE(uninstall() == 0);
        CHECK(waitUntil([&] { return !fs::exists(kept / "sub"); }, std::chrono::seconds(30)));
        CHECK(fs::is_directory(kept));
        removeFolder(kept);
    }
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "a drive's root: a folder of its own in it")
{
    // NSIS would put the root aside for its default folder.
    const fs::path folder = L"C:\\Quomira100";
    REQUIRE_FALSE(fs::exists(folder));
    REQUIRE(install(L" /D=C:\\") == 0);
    CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
    CHECK_FALSE(fs::exists(defaultFolder()));
    REQUIRE(uninstall() == 0);
    CHECK(waitUntil([&] { return !fs::exists(folder); }, std::chrono::seconds(30)));
    CHECK(fs::is_directory(L"C:\\"));
    CHECK(systemPath() == before);
}

TEST_CASE_FIXTURE(CleanMachine, "the folder asked for, as Windows' own tools read /D=")
{
    // In any case, quoted as a whole or in its value, last on the command
    // line; the folder given is the folder used, or the install is refused.
    const fs::path spaced = scratch / "My Tools";
    const struct
    {
        const char* name;
        std::wstring options;
        std::optional<fs::path> folder; // nothing: refused
    } rows[] {
        { "in lower case", L" /d=" + scratch.wstring(), scratch / "Quomira100" },
        { "the option quoted", L" \"/D=" + spaced.wstring() + L"\"", spaced / "Quomira100" },
        { "its value quoted", L" /D=\"" + spaced.wstring() + L"\"", spaced / "Quomira100" },
        { "with spaces and no quotes, last", L" /D=" + spaced.wstring(), spaced / "Quomira100" },
        { "spaces after it", L" /D=" + scratch.wstring() + L"  ", scratch / "Quomira100" },
        { "not last: the rest is no folder", L" /D=" + scratch.wstring() + L" /NOPATH", {} },
        { "a quote left open, as Windows reads one", L" \"/D=" + spaced.wstring(),
            spaced / "Quomira100" },
        { "empty", L" /D=", {} },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        if (row.folder) {
            CHECK(install(row.options) == 0);
            CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L""))
                == utf8(row.folder->wstring()));
            CHECK(fs::is_regular_file(*row.folder / "Uninstall.exe"));
            CHECK_FALSE(fs::exists(defaultFolder()));
            if (uninstallKeyExists())
                CHECK(uninstall() == 0);
        } else {
            CHECK(install(row.options) == failed);
        }
        checkNothingInstalled(before, { defaultFolder(), scratch / "Quomira100" });
        removeFolder(scratch);
    }
}

namespace {

// Whether a drive's root lists nothing at all (std::filesystem cannot ask a
// root under Wine).
bool emptyRoot(const std::wstring& drive)
{
    WIN32_FIND_DATAW found {};
    HANDLE search = FindFirstFileW((drive + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    bool empty = true;
    do
        empty = empty && (!wcscmp(found.cFileName, L".") || !wcscmp(found.cFileName, L".."));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return empty;
}

} // namespace

// Run by empty_drive_test.sh, which makes the drive.
TEST_CASE_FIXTURE(CleanMachine, "an empty drive's root is a folder" * doctest::skip())
{
    // A drive on an empty folder, as a new volume is: its root lists no "."
    // and "..".
    wchar_t name[8] {};
    REQUIRE(GetEnvironmentVariableW(L"QUOMIRA_EMPTY_DRIVE", name, 8) == 2);
    const std::wstring drive = name;
    REQUIRE(emptyRoot(drive));
    for (const std::wstring& place : { drive + L"\\Apps", drive + L"\\" }) {
        INFO(utf8(place));
        CHECK(install(L" /D=" + place) == 0);
        const fs::path folder = (fs::path(place) / "Quomira100").lexically_normal();
        CHECK(utf8(uninstallValue(L"InstallLocation").value_or(L"")) == utf8(folder.wstring()));
        CHECK(fs::is_regular_file(folder / "Uninstall.exe"));
        REQUIRE(uninstall() == 0);
        CHECK(waitUntil([&] { return emptyRoot(drive); }, std::chrono::seconds(30)));
    }
    CHECK(systemPath() == before);
}

namespace {

void setDisplayVersion(const wchar_t* version)
{
    REQUIRE(RegSetKeyValueW(HKEY_LOCAL_MACHINE, uninstallKey, L"DisplayVersion", REG_SZ, version,
                static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS);
}

} // namespace

TEST_CASE_FIXTURE(CleanMachine, "an older version over a newer one")
{
    REQUIRE(install() == 0);
    // The copy installed says it is a newer version than this setup's.
    setDisplayVersion(L"99.00");
    const auto installed = contents(defaultFolder());
    const fs::file_time_type written = fs::last_write_time(defaultFolder() / "Quomira100.exe");
    CHECK(install() == failed);
    CHECK(fs::last_write_time(defaultFolder() / "Quomira100.exe") == written);
    CHECK(contents(defaultFolder()) == installed);
    CHECK(utf8(uninstallValue(L"DisplayVersion").value_or(L"")) == "99.00");
    // Asked for, it goes through.
    CHECK(install(L" /DOWNGRADE") == 0);
    CHECK(utf8(uninstallValue(L"DisplayVersion").value_or(L"")) == QUOMIRA_DISPLAY_VERSION);
    // An older one installed is updated without a word.
    setDisplayVersion(L"0.99");
    CHECK(install() == 0);
    CHECK(utf8(uninstallValue(L"DisplayVersion").value_or(L"")) == QUOMIRA_DISPLAY_VERSION);
    REQUIRE(uninstall() == 0);
    CHECK(systemPath() == before);
}

namespace {

// A folder's rights as the system gives them back: whether they are its own
// (inheriting nothing), its owner, and its entries as SID, mask and flags.
struct FolderRights
{
    bool own = false;
    std::string owner;
    std::vector<std::string> entries;
};

std::string sidText(PSID sid)
{
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return "?";
    std::string result = utf8(text);
    LocalFree(text);
    return result;
}

FolderRights rightsOf(const fs::path& path)
{
    FolderRights rights;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    REQUIRE(GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT,
                OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr, &dacl,
                nullptr, &descriptor)
        == ERROR_SUCCESS);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    rights.own = control & SE_DACL_PROTECTED;
    rights.owner = owner ? sidText(owner) : "";
    for (DWORD index = 0; dacl && index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        REQUIRE(GetAce(dacl, index, &ace));
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
        std::ostringstream entry;
        entry << (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE ? "allow " : "other ")
              << sidText(const_cast<DWORD*>(&allowed->SidStart)) << " " << std::hex << allowed->Mask
              << " " << static_cast<int>(allowed->Header.AceFlags);
        rights.entries.push_back(entry.str());
    }
    LocalFree(descriptor);
    return rights;
}

// Everyone (S-1-1-0) may change the folder and what is in it; Wine keeps
// that, as the mode bits for others.
void letEveryoneChange(const fs::path& folder)
{
    BYTE everyone[SECURITY_MAX_SID_SIZE] {};
    DWORD size = sizeof everyone;
    REQUIRE(CreateWellKnownSid(WinWorldSid, nullptr, everyone, &size));
    EXPLICIT_ACCESSW access {};
    access.grfAccessPermissions = FILE_ALL_ACCESS;
    access.grfAccessMode = GRANT_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.ptstrName = reinterpret_cast<wchar_t*>(everyone);
    PACL acl = nullptr;
    REQUIRE(SetEntriesInAclW(1, &access, nullptr, &acl) == ERROR_SUCCESS);
    REQUIRE(SetNamedSecurityInfoW(const_cast<wchar_t*>(folder.c_str()), SE_FILE_OBJECT,
                DACL_SECURITY_INFORMATION, nullptr, nullptr, acl, nullptr)
        == ERROR_SUCCESS);
    LocalFree(acl);
}

// This test's own account, which runs setup.
std::string ownAccount()
{
    HANDLE token = nullptr;
    REQUIRE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    BYTE data[256] {};
    DWORD size = sizeof data;
    const BOOL read = GetTokenInformation(token, TokenUser, data, size, &size);
    CloseHandle(token);
    REQUIRE(read);
    return sidText(reinterpret_cast<TOKEN_USER*>(data)->User.Sid);
}

// Whether the system keeps a folder's entries as they are set (Windows), or
// only what they come to in Unix mode bits (Wine).
bool entriesKept()
{
    const fs::path probe = scratch / "probe";
    fs::create_directories(probe);
    BYTE admins[SECURITY_MAX_SID_SIZE] {};
    DWORD size = sizeof admins;
    REQUIRE(CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, admins, &size));
    BYTE buffer[256] {};
    auto* acl = reinterpret_cast<ACL*>(buffer);
    REQUIRE(InitializeAcl(acl, sizeof buffer, ACL_REVISION));
    REQUIRE(AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, admins));
    REQUIRE(SetNamedSecurityInfoW(const_cast<wchar_t*>(probe.c_str()), SE_FILE_OBJECT,
                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                acl, nullptr)
        == ERROR_SUCCESS);
    const bool kept = rightsOf(probe).own;
    removeFolder(scratch);
    return kept;
}

constexpr ACCESS_MASK changing =
    FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;

} // namespace

TEST_CASE_FIXTURE(CleanMachine, "a per-machine folder only administrators can change")
{
    // Where the system keeps the entries, they are Program Files' own; under
    // Wine, which keeps what they come to for the owner and for others in
    // the mode bits, that no one else may change anything (run with no
    // umask, the folders made would let everyone write without them).
    const bool kept = entriesKept();
    if (!kept)
        MESSAGE("this system keeps no entries of a folder's rights: read back as mode bits only");
    std::ostringstream all;
    all << std::hex << FILE_ALL_ACCESS;
    std::ostringstream readExecute;
    readExecute << std::hex << (FILE_GENERIC_READ | FILE_GENERIC_EXECUTE);
    const std::vector<std::string> programFiles { "allow S-1-5-32-544 " + all.str() + " 3",
        "allow S-1-5-18 " + all.str() + " 3", "allow S-1-5-32-545 " + readExecute.str() + " 3" };
    const std::string self = ownAccount();
    const auto onlyAdministratorsChange = [&](const fs::path& path) {
        INFO(utf8(path.wstring()));
        const FolderRights rights = rightsOf(path);
        CHECK((rights.owner == "S-1-5-32-544" || rights.owner == self));
        for (const std::string& entry : rights.entries) {
            std::istringstream fields(entry);
            std::string kind;
            std::string sid;
            ACCESS_MASK mask = 0;
            fields >> kind >> sid >> std::hex >> mask;
            INFO(entry);
            if (kind == "allow" && sid != "S-1-5-32-544" && sid != "S-1-5-18" && sid != self)
                CHECK((mask & changing) == 0);
        }
        return rights;
    };

    SUBCASE("made outside Program Files: Program Files' protection, its own")
    {
        // The install makes the test's folder and Quomira100 in it: each gets
        // it, and what is installed inherits it.
        REQUIRE(install(L" /D=" + scratch.wstring()) == 0);
        for (const fs::path& folder : { scratch / "Quomira100", scratch }) {
            const FolderRights rights = onlyAdministratorsChange(folder);
            if (kept) {
                CHECK(rights.own);
                CHECK(rights.owner == "S-1-5-32-544");
                CHECK(rights.entries == programFiles);
            }
        }
        // Windows gives a file what its folder passes on; Wine makes it from
        // its server's umask alone.
        if (kept)
            onlyAdministratorsChange(scratch / "Quomira100" / "Uninstall.exe");
        // The PATH entry names it.
        CHECK(pathEntries(systemPath(), scratch / "Quomira100") == 1);
        REQUIRE(uninstall() == 0);
    }

    SUBCASE("made in Program Files: what it inherits from there, where that is safe")
    {
        REQUIRE(install() == 0);
        onlyAdministratorsChange(defaultFolder());
        if (kept)
            CHECK_FALSE(rightsOf(defaultFolder()).own);
        REQUIRE(uninstall() == 0);
    }

    SUBCASE("there already, and users may change it, or move a folder above it: refused")
    {
        const struct
        {
            const char* name;
            fs::path weak; // the folder users may change
            fs::path asked;
        } rows[] {
            { "the folder itself", scratch / "Quomira100", scratch },
            { "the folder above it", scratch / "Tools", scratch / "Tools" / "Sub" },
        };
        for (const auto& row : rows) {
            INFO(std::string(row.name));
            fs::create_directories(row.weak);
            letEveryoneChange(row.weak);
            CHECK(install(L" /D=" + row.asked.wstring()) == failed);
            CHECK(fs::is_empty(row.weak));
            CHECK_FALSE(uninstallKeyExists());
            CHECK(systemPath() == before);
            removeFolder(scratch);
        }
    }
    CHECK(systemPath() == before);
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer's PATH edits: the folder added as an entry of its own and
// taken out again, every other byte of PATH kept; and the helper itself on
// the system's PATH, at its limits.

#include "packaging/windows/path_entry.h"
#include "runtime/host/wide_text_win.h"
#include "tests/support/process.h"
#include "tests/support/stringify.h"

#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Cuts each wide character down to one byte, which is right only for ASCII, all that the tables
// here hold. The system's own PATH may hold other characters and goes through shown() instead.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// 27 characters long; the length tests count on it: adding it to a PATH that is not empty costs
// 28, the separator included.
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
        // REQUIRE, not CHECK: the lines after it make sense only if the folder really went in.
        REQUIRE(added.outcome == pathentry::Outcome::Changed);
        CHECK(pathentry::contains(added.path, folder));
        // What was there stays in front, byte for byte: the folder goes in at the end, so it never
        // takes precedence over an entry that was there before.
        CHECK(added.path.starts_with(row.path));
        const auto removed = pathentry::withoutFolder(added.path, folder);
        REQUIRE(removed);
        // "C:\Windows" and "C:\Windows;" must each come back as they were, so their texts with the
        // folder added must differ too. Adding therefore cannot make use of a final separator
        // already there; it has to put in its own, or the removal could not tell the two apart.
        CHECK(narrow(*removed) == narrow(row.path));
    }
}

// The comparison must see through case, quotes, slashes, outer spaces and variables. The rows with
// %ProgramFiles% hold only where the test's environment gives that variable as C:\Program Files.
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
        { "quoted", L"C:\\Windows;\"C:\\Program Files\\Quomira100\"" },
        { "quoted in part", L"\"C:\\Program Files\"\\Quomira100;C:\\Windows" },
        { "through %ProgramFiles%", L"C:\\Windows;%ProgramFiles%\\Quomira100" },
        { "with forward slashes", L"C:/Program Files/Quomira100/;C:\\Windows" },
        { "with a leading space", L"C:\\Windows; C:\\Program Files\\Quomira100" },
        { "with a trailing space", L"C:\\Program Files\\Quomira100 ;C:\\Windows" },
        { "every way at once", L"C:\\Windows; \"%programfiles%/quomira100\\\\\" " },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        const auto added = pathentry::withFolder(row.path, folder);
        CHECK(added.outcome == pathentry::Outcome::Unchanged);
        // Unchanged means the very same text, not a tidied one: quotes, spaces and slashes stay as
        // the user wrote them.
        CHECK(narrow(added.path) == narrow(row.path));
        // Only the entry the helper adds is ever taken out: one that the
        // user wrote another way stays.
        if (row.path.find_first_of(L"\"%/") != std::wstring::npos
            || row.path.find(L"; ") != std::wstring::npos
            || row.path.find(L" ;") != std::wstring::npos)
            CHECK_FALSE(pathentry::withoutFolder(row.path, folder));
    }
    // Names that only look alike are other folders.
    for (const wchar_t* other :
        { L"C:\\Program Files\\Quomira1000", L"C:\\Program Files\\Quomira10",
            L"%NoSuchVariable%\\Quomira100", L"C:\\Program Files\\Quomira100\\bin" }) {
        // Each of these is a whole PATH of one entry: a name one character longer, one shorter, a
        // variable that does not expand, and a folder below the one sought.
        INFO(narrow(other));
        CHECK(pathentry::withFolder(other, folder).outcome == pathentry::Outcome::Changed);
    }
}

TEST_CASE("a PATH that would pass 32,767 characters is left as it was")
{
    const struct
    {
        const char* name;
        std::size_t length; // of the PATH before
        pathentry::Outcome outcome;
    } rows[] {
        { "ends at the limit", pathentry::maxLength - folder.size() - 1,
            pathentry::Outcome::Changed },
        { "one past the limit", pathentry::maxLength - folder.size(), pathentry::Outcome::TooLong },
        { "32,740 characters", 32740, pathentry::Outcome::TooLong },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        // The prefix is 3 characters, so the whole is exactly row.length long.
        const std::wstring path = L"C:\\" + std::wstring(row.length - 3, L'x');
        const auto added = pathentry::withFolder(path, folder);
        CHECK(added.outcome == row.outcome);
        // In the first row 32,739 characters, a separator and the folder's 27 make exactly 32,767,
        // which is still allowed. When the outcome is TooLong, the path handed back has its old
        // length, with nothing cut off or half added.
        CHECK(added.path.size()
            == (row.outcome == pathentry::Outcome::Changed ? pathentry::maxLength : row.length));
    }
    // Windows expands PATH into the environment: the expanded text counts too.
    // Each %ProgramFiles% is 14 characters stored and 16 expanded: stored,
    // the PATH with the folder is 10 short of the limit, expanded 30 past it.
    std::wstring expanding;
    for (int i = 0; i < 20; ++i)
        expanding += L"%ProgramFiles%;";
    // The 20 variables with their separators take 300 characters, so 32,429 are filled in here,
    // 32,729 in all. The folder and its separator bring that to 32,757 stored; expansion adds 2
    // for each variable, 40 in all, giving 32,797.
    expanding += std::wstring(pathentry::maxLength - expanding.size() - folder.size() - 11, L'x');
    CHECK(pathentry::withFolder(expanding, folder).outcome == pathentry::Outcome::TooLong);
    // With 40 characters fewer, the stored PATH comes to 32,717 with the folder. The cut leaves 17
    // whole variables, which add at most 34: 32,751 fits, so variables alone are no reason to
    // refuse.
    CHECK(
        pathentry::withFolder(expanding.substr(40), folder).outcome == pathentry::Outcome::Changed);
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
    // Adding puts the folder last, so where it stands twice the last one is taken and the earlier,
    // which was there before, stays. One separator goes with the entry, whichever side it is on.
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        const auto removed = pathentry::withoutFolder(row.path, folder);
        // A PATH that held only the folder gives an empty text, which is still a result; no result
        // at all means that the folder was not found, as in the two checks after the loop.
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
    // An entry must name one full path: a relative or drive-relative one would depend on the
    // current folder. A semicolon would split it in two, and quotes or percent signs would be read
    // as PATH syntax and not as part of the name.
    for (const wchar_t* bad :
        { L"", L"Quomira100", L"C:Quomira100", L"C:\\a;b", L"C:\\\"a\"", L"C:\\%OS%" }) {
        INFO(narrow(bad));
        CHECK_FALSE(pathentry::usableFolder(bad));
    }
}

namespace {

namespace fs = std::filesystem;

// The environment of the whole machine, not of one user: the tests below change the real PATH and
// need the right to write here.
const wchar_t* const environmentKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The system's PATH as stored, or nothing when there is none.
std::optional<std::wstring> storedPath(DWORD* type = nullptr)
{
    DWORD size = 0;
    // Without RRF_NOEXPAND the variables would come back replaced by their values, and putting
    // that text back would lose entries such as %SystemRoot% for good.
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, environmentKey, L"Path", flags, type, nullptr, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    // The size is in bytes and counts the closing null. For "C:\A" it is 10, so the buffer gets 6
    // characters, and the resize below cuts it back to the 4 before the null.
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    REQUIRE(RegGetValueW(
                HKEY_LOCAL_MACHINE, environmentKey, L"Path", flags, nullptr, data.data(), &size)
        == ERROR_SUCCESS);
    data.resize(wcslen(data.c_str()));
    return data;
}

// Without a path the value itself is deleted, which is not the same as storing an empty one.
// Deleting needs a value to be there: RegDeleteValueW fails on a missing one, and so does the
// test.
void storePath(const std::optional<std::wstring>& path, DWORD type = REG_EXPAND_SZ)
{
    HKEY key = nullptr;
    REQUIRE(
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, environmentKey, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key)
        == ERROR_SUCCESS);
    const LONG status = path
        ? RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE*>(path->c_str()),
            static_cast<DWORD>((path->size() + 1) * sizeof(wchar_t)))
        : RegDeleteValueW(key, L"Path");
    // Closed before the check, since a failed REQUIRE leaves the function at once.
    RegCloseKey(key);
    REQUIRE(status == ERROR_SUCCESS);
}

// The quotes keep an empty PATH, shown as "", apart from a missing one, shown as (none).
std::string shown(const std::optional<std::wstring>& path)
{
    return path ? '"' + runtime::toUtf8(*path) + '"' : "(none)";
}

struct HelperRun
{
    // As the tests below expect it: 0 for success, 1 when check finds the folder already there, 2
    // for an unusable folder, 4 for a PATH that would be too long, 5 when add had to make the
    // PATH.
    DWORD status = 0;
    std::string err; // what it wrote, standard output and error together
};

// The helper, run as the installer runs it. Its output goes to a file, not a
// pipe: the first program to broadcast a message under Wine starts the
// desktop process, which keeps the handles it inherits open.
HelperRun runHelper(const std::vector<std::wstring>& arguments)
{
    wchar_t self[MAX_PATH] {};
    // A path that does not fit is cut and its length reported as MAX_PATH, so a smaller result
    // means a whole path.
    REQUIRE(GetModuleFileNameW(nullptr, self, MAX_PATH) < MAX_PATH);
    const fs::path helper =
        (fs::path(self).parent_path() / QUOMIRA_PATHENTRY_FROM_TEST).lexically_normal();
    std::wstring commandLine = L'"' + helper.wstring() + L'"';
    // The quotes keep a folder with spaces in one argument. Nothing is escaped, so an argument
    // must not hold a quote or end in a backslash, which would swallow the closing quote.
    for (const std::wstring& argument : arguments)
        commandLine += L" \"" + argument + L'"';
    const fs::path output = fs::temp_directory_path()
        / ("pathentry-test-" + std::to_string(GetCurrentProcessId()) + ".txt");
    // The handle must be inheritable, or the helper could not write through it.
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    PROCESS_INFORMATION process {};
    const bool started =
        testsupport::startProcess(helper.c_str(), commandLine, true, 0, startup, process);
    // The helper has its own copy by now; closing ours before the check also covers a failed
    // start.
    CloseHandle(file);
    REQUIRE(started);
    // Only after the end is the exit code final and the output complete.
    WaitForSingleObject(process.hProcess, INFINITE);
    HelperRun run;
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(output, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    run.err = text.str();
    in.close();
    // Another process may still hold the file open, as said above; a leftover file must not fail
    // the test, and the next run overwrites it.
    std::error_code ignored;
    fs::remove(output, ignored);
    return run;
}

// Puts the system's PATH back as it was however the test ends.
struct SavedPath
{
    SavedPath()
        : saved(storedPath(&type))
    {
    }
    ~SavedPath() { storePath(saved, type); }
    // A copy would put the PATH back a second time, when it ends.
    SavedPath(const SavedPath&) = delete;
    SavedPath& operator=(const SavedPath&) = delete;
    // Must stay declared before saved: members are initialised in this order, and storedPath
    // writes the type found while saved is being set. The other way round, this default would
    // overwrite it.
    DWORD type = REG_EXPAND_SZ;
    std::optional<std::wstring> saved;
};

const std::wstring folderText = folder;

} // namespace

TEST_CASE("the helper where there was no PATH: it makes one, and removes it again")
{
    const SavedPath saved;
    storePath(std::nullopt);
    const auto added = runHelper({ L"add", folderText });
    // 5, not 0, tells the caller that there was no PATH before; it hands that back as "created" on
    // removal, which lets the helper delete the value once nothing is left in it.
    CHECK(added.status == 5);
    CHECK(shown(storedPath()) == shown(folder));
    const auto removed = runHelper({ L"remove", folderText, L"created" });
    CHECK(removed.status == 0);
    CHECK(shown(storedPath()) == shown(std::nullopt));

    // An entry added meanwhile keeps the PATH that was made.
    CHECK(runHelper({ L"add", folderText }).status == 5);
    storePath(folder + L";C:\\later");
    CHECK(runHelper({ L"remove", folderText, L"created" }).status == 0);
    CHECK(shown(storedPath()) == shown(L"C:\\later"));

    // A PATH that was there, empty, stays, empty.
    storePath(L"");
    // 0 this time, since the value existed, so the removal runs without "created" and leaves it in
    // place.
    CHECK(runHelper({ L"add", folderText }).status == 0);
    CHECK(runHelper({ L"remove", folderText }).status == 0);
    CHECK(shown(storedPath()) == shown(L""));
}

TEST_CASE("the helper at the length limit")
{
    const SavedPath saved;
    const std::wstring full = L"C:\\" + std::wstring(32740 - 3, L'x');
    storePath(full);
    for (const wchar_t* command : { L"check", L"add" }) {
        INFO(narrow(command));
        const auto run = runHelper({ command, folderText });
        CHECK(run.status == 4);
        // The message has to name the limit, so that the user learns why the folder was refused.
        CHECK(run.err.find("32767") != std::string::npos);
        CHECK(shown(storedPath()) == shown(full));
    }
    // What fits is checked without a change, and then added.
    const std::wstring fitting = full.substr(0, pathentry::maxLength - folder.size() - 1);
    storePath(fitting);
    CHECK(runHelper({ L"check", folderText }).status == 0);
    CHECK(shown(storedPath()) == shown(fitting));
    CHECK(runHelper({ L"add", folderText }).status == 0);
    CHECK(storedPath().value_or(L"").size() == pathentry::maxLength);
    // 1, not 4, although the PATH is now full: a folder already in it needs no more room.
    CHECK(runHelper({ L"check", folderText }).status == 1);
    for (const wchar_t* bad : { L"C:\\a;b", L"Tools", L"C:\\%OS%" }) {
        INFO(narrow(bad));
        CHECK(runHelper({ L"check", bad }).status == 2);
    }
}

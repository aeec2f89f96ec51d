// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer, run silently: what it installs, where it registers the
// uninstaller, and that the uninstaller, run as Add or Remove Programs runs
// it, leaves nothing behind.

#include "tests/support/process.h"
#include "tests/support/stringify.h"
#include "tests/support/wait.h"

#include <doctest/doctest.h>
#include <filesystem>
#include <optional>
#include <shlobj.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

const wchar_t* const uninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quomira100";

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
        nullptr, nullptr);
    return result;
}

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

const fs::path installFolder() { return knownFolder(FOLDERID_ProgramFiles) / "Quomira100"; }
const fs::path shortcut() { return knownFolder(FOLDERID_CommonPrograms) / "Quomira100.lnk"; }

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

// Runs a command line as the shell would and waits for its process; returns
// its exit code.
DWORD runCommandLine(std::wstring commandLine)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    REQUIRE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
        nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The uninstaller, run by its quiet command line, hands over to a copy of
// itself and returns at once: done is when its files are gone.
void uninstall()
{
    const auto quiet = uninstallValue(L"QuietUninstallString");
    REQUIRE(quiet);
    CHECK(runCommandLine(*quiet) == 0);
    CHECK(waitUntil([] { return !fs::exists(installFolder()) && !uninstallKeyExists(); },
        std::chrono::seconds(60)));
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

} // namespace

TEST_CASE("silent install and uninstall")
{
    const fs::path setup = besideThisTest(QUOMIRA_SETUP_FROM_TEST);
    REQUIRE(fs::exists(setup));
    // What an earlier run that stopped half-way left behind goes first.
    if (uninstallKeyExists())
        uninstall();
    REQUIRE_FALSE(fs::exists(installFolder()));
    REQUIRE_FALSE(fs::exists(shortcut()));

    REQUIRE(runCommandLine(L"\"" + setup.wstring() + L"\" /S") == 0);

    const fs::path folder = installFolder();
    std::vector<std::string> files { QUOMIRA_INSTALLED_FILES };
    files.push_back("Uninstall.exe");
    for (const std::string& file : files) {
        INFO(file);
        CHECK(fs::is_regular_file(folder / file));
    }
    CHECK(fs::is_regular_file(shortcut()));
    CHECK(shortcutTarget(shortcut()) == folder / QUOMIRA_SHORTCUT_PROGRAM);

    const struct
    {
        const wchar_t* name;
        std::wstring value;
    } values[] {
        { L"DisplayName", L"Quomira 1.00" },
        { L"DisplayVersion", L"1.00" },
        { L"Publisher", L"the Quomira100 developers" },
        { L"InstallLocation", folder.wstring() },
        { L"DisplayIcon", (folder / QUOMIRA_SHORTCUT_PROGRAM).wstring() },
        { L"UninstallString", L"\"" + (folder / "Uninstall.exe").wstring() + L"\"" },
        { L"QuietUninstallString", L"\"" + (folder / "Uninstall.exe").wstring() + L"\" /S" },
    };
    for (const auto& value : values) {
        INFO(utf8(value.name));
        CHECK(utf8(uninstallValue(value.name).value_or(L"(missing)")) == utf8(value.value));
    }
    CHECK(uninstallNumber(L"NoModify") == 1u);
    CHECK(uninstallNumber(L"NoRepair") == 1u);
    CHECK(uninstallNumber(L"EstimatedSize").value_or(0) > 0);

    // The installed command line works where it was put.
    const auto run =
        testsupport::runProcess(utf8((folder / "quomira.exe").wstring()), { "6", "0.1", "100" });
    CHECK(run.out == "$177.15609999999998\r\n");
    CHECK(run.status == 0);

    // A file of the user's own in the folder stays, and so does the folder.
    const fs::path own = folder / "notes.txt";
    {
        HANDLE file = CreateFileW(
            own.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        REQUIRE(file != INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    const auto quiet = uninstallValue(L"QuietUninstallString");
    REQUIRE(quiet);
    CHECK(runCommandLine(*quiet) == 0);
    CHECK(waitUntil([&] { return !fs::exists(folder / "Uninstall.exe") && !uninstallKeyExists(); },
        std::chrono::seconds(60)));
    CHECK(fs::exists(own));
    for (const std::string& file : files) {
        INFO(file);
        CHECK_FALSE(fs::exists(folder / file));
    }
    CHECK_FALSE(fs::exists(shortcut()));
    fs::remove(own);
    fs::remove(folder);

    // Installed again and uninstalled with nothing of the user's: nothing at
    // all is left.
    REQUIRE(runCommandLine(L"\"" + setup.wstring() + L"\" /S") == 0);
    REQUIRE(fs::exists(folder / "Uninstall.exe"));
    uninstall();
    CHECK_FALSE(fs::exists(folder));
    CHECK_FALSE(fs::exists(shortcut()));
    CHECK_FALSE(uninstallKeyExists());
}

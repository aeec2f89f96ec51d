// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installer's helper for the rights on the install folder, which NSIS
// cannot read or write without plugins:
//   folderrights check FOLDER            before anything is written: whether
//                                        only administrators can change FOLDER
//                                        (if it is there) and the folders above
//                                        it that are there, on a drive that
//                                        keeps rights
//   folderrights protect FOLDER PARENTS  after setup has made FOLDER and the
//                                        PARENTS folders above it: each that is
//                                        not in Program Files gets Program
//                                        Files' protection (owner and full
//                                        control Administrators, SYSTEM full
//                                        control, Users read and execute, none
//                                        inherited), and is read back
// Exit status: 0 as it should be, or done; 1 wrong arguments; 6 users other
// than administrators could change FOLDER or replace a folder above it;
// 7 the drive keeps no rights (FAT, say); 8 the rights could not be read or
// written, or read back otherwise.

#include "packaging/windows/folder_rights.h"

#include <aclapi.h>
#include <cstdio>
#include <cwchar>
#include <sddl.h>
#include <shlobj.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using folderrights::Entry;
using folderrights::Rights;

constexpr int wrongArguments = 1;
constexpr int othersMayChange = 6;
constexpr int noRightsKept = 7;
constexpr int failed = 8;

int fail(const std::wstring& what, DWORD error)
{
    std::fwprintf(stderr, L"folderrights: %ls (error %lu)\n", what.c_str(),
        static_cast<unsigned long>(error));
    return failed;
}

std::vector<BYTE> wellKnownSid(WELL_KNOWN_SID_TYPE type)
{
    std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
    DWORD size = static_cast<DWORD>(sid.size());
    if (!CreateWellKnownSid(type, nullptr, sid.data(), &size))
        sid.clear();
    return sid;
}

// The account that runs setup, which setup's rights make an administrator.
std::vector<BYTE> ownUser()
{
    std::vector<BYTE> user;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return user;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> data(size);
    if (size && GetTokenInformation(token, TokenUser, data.data(), size, &size)) {
        PSID sid = reinterpret_cast<TOKEN_USER*>(data.data())->User.Sid;
        const BYTE* bytes = static_cast<const BYTE*>(sid);
        user.assign(bytes, bytes + GetLengthSid(sid));
    }
    CloseHandle(token);
    return user;
}

bool trusted(PSID sid)
{
    static const std::vector<BYTE> user = ownUser();
    if (IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid)
        || IsWellKnownSid(sid, WinCreatorOwnerSid))
        return true;
    if (!user.empty() && EqualSid(sid, const_cast<BYTE*>(user.data())))
        return true;
    PSID installer = nullptr;
    bool same = false;
    if (ConvertStringSidToSidW(
            L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464", &installer)) {
        same = EqualSid(sid, installer);
        LocalFree(installer);
    }
    return same;
}

// The rights on a file or folder; its error in `error`.
Rights readRights(const std::wstring& path, DWORD& error)
{
    Rights rights;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    error = GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT,
        OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr, &dacl, nullptr,
        &descriptor);
    if (error != ERROR_SUCCESS)
        return rights;
    rights.ownerTrusted = owner && trusted(owner);
    rights.hasDacl = dacl != nullptr;
    for (DWORD index = 0; dacl && index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        if (!GetAce(dacl, index, &ace))
            continue;
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        Entry entry;
        entry.flags = header->AceFlags;
        // Only the plain kinds carry their SID in this place; any other
        // allowing kind is counted as allowing to anyone.
        if (header->AceType == ACCESS_ALLOWED_ACE_TYPE
            || header->AceType == ACCESS_DENIED_ACE_TYPE) {
            const auto* plain = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
            entry.allows = header->AceType == ACCESS_ALLOWED_ACE_TYPE;
            entry.mask = plain->Mask;
            entry.trusted = trusted(const_cast<DWORD*>(&plain->SidStart));
        } else {
            entry.allows = header->AceType != ACCESS_DENIED_OBJECT_ACE_TYPE
                && header->AceType != ACCESS_DENIED_CALLBACK_ACE_TYPE
                && header->AceType != SYSTEM_AUDIT_ACE_TYPE;
            entry.mask = static_cast<const ACCESS_ALLOWED_ACE*>(ace)->Mask;
        }
        rights.entries.push_back(entry);
    }
    LocalFree(descriptor);
    return rights;
}

// A drive's root (X:\) or a share's (\\server\share).
bool isRoot(const std::wstring& path)
{
    if (path.starts_with(L"\\\\"))
        return path.find(L'\\', path.find(L'\\', 2) + 1) == std::wstring::npos;
    return path.size() <= 3;
}

// The folder above, or "" above a root.
std::wstring parentOf(const std::wstring& path)
{
    if (isRoot(path))
        return {};
    std::wstring parent = path.substr(0, path.find_last_of(L'\\'));
    if (parent.size() == 2 && parent[1] == L':')
        parent += L'\\';
    return parent;
}

bool inFolder(const std::wstring& path, REFKNOWNFOLDERID id)
{
    wchar_t* folder = nullptr;
    if (SHGetKnownFolderPath(id, 0, nullptr, &folder) != S_OK)
        return false;
    std::wstring base = folder;
    CoTaskMemFree(folder);
    if (!base.ends_with(L'\\'))
        base += L'\\';
    return path.size() > base.size()
        && CompareStringOrdinal(path.c_str(), static_cast<int>(base.size()), base.c_str(),
               static_cast<int>(base.size()), TRUE)
        == CSTR_EQUAL;
}

bool inProgramFiles(const std::wstring& path)
{
    return inFolder(path, FOLDERID_ProgramFiles) || inFolder(path, FOLDERID_ProgramFilesX86);
}

int check(const std::wstring& folder)
{
    std::wstring path = folder;
    while (!path.empty() && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        path = parentOf(path);
    if (path.empty())
        return fail(L"no folder above " + folder + L" exists", ERROR_PATH_NOT_FOUND);

    wchar_t volume[MAX_PATH + 1] {};
    DWORD flags = 0;
    if (!GetVolumePathNameW(path.c_str(), volume, MAX_PATH)
        || !GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0))
        return fail(L"the drive of " + path + L" could not be asked", GetLastError());
    if (!(flags & FILE_PERSISTENT_ACLS)) {
        std::fwprintf(stderr, L"folderrights: %ls keeps no rights\n", volume);
        return noRightsKept;
    }

    for (; !path.empty(); path = parentOf(path)) {
        DWORD error = ERROR_SUCCESS;
        const Rights rights = readRights(path, error);
        if (error != ERROR_SUCCESS)
            return fail(L"the rights on " + path + L" could not be read", error);
        const bool unsafe = path == folder ? folderrights::othersMayChange(rights)
                                           : folderrights::othersMayReplace(rights, isRoot(path));
        if (unsafe) {
            std::fwprintf(stderr, L"folderrights: users other than administrators can change %ls\n",
                path.c_str());
            return othersMayChange;
        }
    }
    return 0;
}

// Program Files' protection, of its own: owner Administrators; full control
// for Administrators and SYSTEM, read and execute for Users, each given to
// what is made in the folder too; nothing inherited from above.
int protect(const std::wstring& folder)
{
    std::vector<BYTE> admins = wellKnownSid(WinBuiltinAdministratorsSid);
    std::vector<BYTE> system = wellKnownSid(WinLocalSystemSid);
    std::vector<BYTE> users = wellKnownSid(WinBuiltinUsersSid);
    if (admins.empty() || system.empty() || users.empty())
        return fail(L"the accounts could not be named", GetLastError());
    std::vector<BYTE> buffer(1024);
    auto* acl = reinterpret_cast<ACL*>(buffer.data());
    const DWORD inherit = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
    if (!InitializeAcl(acl, static_cast<DWORD>(buffer.size()), ACL_REVISION)
        || !AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, admins.data())
        || !AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, system.data())
        || !AddAccessAllowedAceEx(
            acl, ACL_REVISION, inherit, FILE_GENERIC_READ | FILE_GENERIC_EXECUTE, users.data()))
        return fail(L"the rights could not be made", GetLastError());
    const DWORD error = SetNamedSecurityInfoW(const_cast<wchar_t*>(folder.c_str()), SE_FILE_OBJECT,
        OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION
            | PROTECTED_DACL_SECURITY_INFORMATION,
        admins.data(), nullptr, acl, nullptr);
    if (error != ERROR_SUCCESS)
        return fail(L"the rights on " + folder + L" could not be set", error);
    return 0;
}

// From the highest folder made down, so that each is protected before the
// one in it (Wine, which keeps rights as mode bits, gives a folder what its
// parent lets everyone do).
int protectMade(const std::wstring& folder, int parents)
{
    std::vector<std::wstring> made;
    for (std::wstring path = folder; static_cast<int>(made.size()) <= parents && !path.empty();
         path = parentOf(path))
        made.insert(made.begin(), path);
    for (const std::wstring& path : made) {
        DWORD error = ERROR_SUCCESS;
        Rights rights = readRights(path, error);
        if (error != ERROR_SUCCESS)
            return fail(L"the rights on " + path + L" could not be read", error);
        if (folderrights::forMadeFolder(inProgramFiles(path), rights) == folderrights::Action::Keep)
            continue;
        if (const int status = protect(path))
            return status;
        rights = readRights(path, error);
        if (error != ERROR_SUCCESS || folderrights::othersMayChange(rights))
            return fail(L"the rights on " + path + L" read back otherwise", error);
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wcscmp(argv[1], L"check") == 0)
        return check(argv[2]);
    if (argc == 4 && std::wcscmp(argv[1], L"protect") == 0) {
        wchar_t* end = nullptr;
        const long parents = std::wcstol(argv[3], &end, 10);
        if (*end || parents < 0 || parents > 100)
            return wrongArguments;
        return protectMade(argv[2], static_cast<int>(parents));
    }
    std::fwprintf(stderr, L"usage: folderrights check FOLDER | protect FOLDER PARENTS\n");
    return wrongArguments;
}

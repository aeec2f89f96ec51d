// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Who may change a per-machine install: only administrators. An
// administrator runs the uninstaller elevated, and the folder is on the
// system PATH that other accounts and services search, so a user who could
// replace a file in it, or the folder itself, could run code as them.
// These are the rules, over a folder's security descriptor read as data;
// folder_rights.cpp reads and writes the real ones.

#include <cstdint>
#include <vector>
#include <windows.h>

namespace folderrights {

// One entry of a folder's DACL, its SID already sorted into those that may
// change an install (administrators, SYSTEM, TrustedInstaller, CREATOR OWNER
// and the account that runs setup, an administrator) and everyone else.
struct Entry
{
    bool allows = true; // an access-allowed entry; denials are not counted on
    bool trusted = false;
    ACCESS_MASK mask = 0;
    BYTE flags = 0; // OBJECT_INHERIT_ACE, CONTAINER_INHERIT_ACE, INHERIT_ONLY_ACE...
};

struct Rights
{
    bool hasDacl = true; // no DACL at all lets everyone do everything
    bool ownerTrusted = true; // an owner may always rewrite the DACL
    std::vector<Entry> entries;
};

// The generic rights of an entry as the file system maps them.
inline ACCESS_MASK fileRights(ACCESS_MASK mask)
{
    if (mask & GENERIC_ALL)
        mask |= FILE_ALL_ACCESS;
    if (mask & GENERIC_WRITE)
        mask |= FILE_GENERIC_WRITE;
    if (mask & GENERIC_READ)
        mask |= FILE_GENERIC_READ;
    if (mask & GENERIC_EXECUTE)
        mask |= FILE_GENERIC_EXECUTE;
    return mask & ~(GENERIC_ALL | GENERIC_WRITE | GENERIC_READ | GENERIC_EXECUTE);
}

// What lets a user put a file of theirs in the folder or its files, replace
// or remove one, or give themselves that right.
inline constexpr ACCESS_MASK changesContents =
    FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;

// What lets a user move a folder that holds the install away, and put one of
// theirs in its place: deleting (renaming) it, or deleting what it holds,
// or giving themselves those rights. A drive's root cannot be renamed.
inline ACCESS_MASK replacesFolder(bool root)
{
    return FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER | (root ? 0 : DELETE);
}

inline bool othersMay(const Rights& rights, ACCESS_MASK what, bool inheritedCounts)
{
    if (!rights.hasDacl || !rights.ownerTrusted)
        return true;
    for (const Entry& entry : rights.entries) {
        if (!entry.allows || entry.trusted)
            continue;
        // An inherit-only entry gives nothing on the folder itself, but is
        // given to what is made in it.
        const bool onItself = !(entry.flags & INHERIT_ONLY_ACE);
        const bool onContents = entry.flags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
        if ((onItself || (inheritedCounts && onContents)) && (fileRights(entry.mask) & what))
            return true;
    }
    return false;
}

// Whether users other than administrators could change the installed files
// in a folder of these rights, or the folder.
inline bool othersMayChange(const Rights& rights)
{
    return othersMay(rights, changesContents, true);
}

// Whether users other than administrators could move away a folder above
// the install (`root`: a drive's root) and put another in its place.
inline bool othersMayReplace(const Rights& rights, bool root)
{
    return othersMay(rights, replacesFolder(root), false);
}

// What setup does with a folder that it has just made: a folder in Program
// Files keeps what it inherits from there, where only administrators may
// change anything; any other gets Program Files' protection of its own.
enum class Action { Keep, Protect };
inline Action forMadeFolder(bool inProgramFiles, const Rights& inherited)
{
    return inProgramFiles && !othersMayChange(inherited) ? Action::Keep : Action::Protect;
}

} // namespace folderrights

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the installer's rights helper: which rights on a folder let
// users other than administrators change an install in it, or move a folder
// above it away, and what setup does with a folder it has made.

#include "packaging/windows/folder_rights.h"

#include <doctest/doctest.h>
#include <string>

using folderrights::Action;
using folderrights::Entry;
using folderrights::Rights;

namespace {

constexpr BYTE inherits = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
constexpr ACCESS_MASK readExecute = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;
constexpr ACCESS_MASK modify = readExecute | FILE_GENERIC_WRITE | DELETE;

Entry admins(ACCESS_MASK mask = FILE_ALL_ACCESS) { return { true, true, mask, inherits }; }
Entry others(ACCESS_MASK mask, BYTE flags = inherits) { return { true, false, mask, flags }; }

// Program Files' own: administrators and SYSTEM full, users read and execute.
Rights programFiles() { return { true, true, { admins(), admins(), others(readExecute) } }; }

} // namespace

TEST_CASE("who can change an install, and move a folder above it away")
{
    const struct
    {
        const char* name;
        Rights rights;
        bool change; // othersMayChange
        bool replace; // othersMayReplace, not a root
        bool replaceRoot; // othersMayReplace, a drive's root
    } rows[] {
        { "Program Files' rights", programFiles(), false, false, false },
        // C:\'s: users may make folders in it, and what they make is theirs
        // to change.
        { "a system drive's root",
            { true, true,
                { admins(), admins(), others(readExecute),
                    others(FILE_APPEND_DATA, 0), // make folders, here only
                    others(modify, inherits | INHERIT_ONLY_ACE) } },
            true, false, false },
        { "a folder made in that root, which inherits Modify",
            { true, true, { admins(), others(modify, inherits | INHERITED_ACE) } }, true, true,
            false },
        { "write in generic terms", { true, true, { admins(), others(GENERIC_WRITE) } }, true,
            false, false },
        { "full control in generic terms, inherit-only",
            { true, true, { admins(), others(GENERIC_ALL, inherits | INHERIT_ONLY_ACE) } }, true,
            false, false },
        { "delete alone: may rename it, not a root", { true, true, { others(DELETE, 0) } }, true,
            true, false },
        { "deleting what it holds", { true, true, { others(FILE_DELETE_CHILD, 0) } }, true, true,
            true },
        { "rewriting its rights", { true, true, { others(WRITE_DAC, 0) } }, true, true, true },
        { "taking it over", { true, true, { others(WRITE_OWNER, 0) } }, true, true, true },
        { "a user's own folder: owned by them", { true, false, { admins() } }, true, true, true },
        { "no DACL at all", { false, true, {} }, true, true, true },
        { "a denial alone gives nothing", { true, true, { { false, false, FILE_ALL_ACCESS, 0 } } },
            false, false, false },
        { "only reading and attributes",
            { true, true, { others(readExecute | FILE_WRITE_ATTRIBUTES | FILE_WRITE_EA) } }, false,
            false, false },
        { "administrators' full control only", { true, true, { admins() } }, false, false, false },
    };
    for (const auto& row : rows) {
        INFO(std::string(row.name));
        CHECK(folderrights::othersMayChange(row.rights) == row.change);
        CHECK(folderrights::othersMayReplace(row.rights, false) == row.replace);
        CHECK(folderrights::othersMayReplace(row.rights, true) == row.replaceRoot);
    }
}

TEST_CASE("a folder setup has made gets Program Files' protection unless it is in Program Files")
{
    const Rights weak { true, true, { admins(), others(modify, inherits | INHERITED_ACE) } };
    CHECK(folderrights::forMadeFolder(true, programFiles()) == Action::Keep);
    CHECK(folderrights::forMadeFolder(true, weak) == Action::Protect);
    CHECK(folderrights::forMadeFolder(false, programFiles()) == Action::Protect);
    CHECK(folderrights::forMadeFolder(false, weak) == Action::Protect);
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry reader over the system's own registry: values of every kind
// the reader tells apart, written by the test into a key of its own.

#include <doctest/doctest.h>

#include "about/sysinfo.h"
#include "runtime/host/host_registry.h"
#include "runtime/lang/error.h"
#include "tests/support/stringify.h"
#include "tests/windows/handles.h"
#include "tests/windows/registry_key.h"

#include <map>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using runtime::Registry;

// The cases below share this key. RegistryScratch creates it on the first write and deletes it at
// the end only if it was absent when the scratch was made. readAddsAZero spells the same path
// again as a wide literal, so the two must change together.
const std::string testKey = "SOFTWARE\\Quomira100 registry reader test";

// The host registry, with each open and close seen on the way, so that a test
// can tell that every key opened was closed once and no other was.
class WatchedRegistry final : public Registry
{
public:
    long openKey(Key root, std::string_view subKey, std::uint32_t options, std::uint32_t access,
        Key& key) override
    {
        // Noted before the call is passed on, so a refused open counts as an attempt too.
        accessAsked.push_back(access);
        const long result = host_.openKey(root, subKey, options, access, key);
        // Only a successful open hands out a key that has to be closed. The system may give a
        // closed handle's value out again, hence a count per key and not a mere mark.
        if (result == Success)
            ++open_[key];
        return result;
    }
    long queryValue(Key key, std::string_view name, std::uint32_t& type, std::span<char> data,
        std::int32_t& size) override
    {
        return host_.queryValue(key, name, type, data, size);
    }
    long closeKey(Key key) override
    {
        // The old count is tested, then lowered. A key never opened enters the map at 0, counts as
        // a bad close and is left at -1, as is a key closed twice.
        if (open_[key]-- <= 0)
            ++badCloses;
        return host_.closeKey(key);
    }

    int keysLeftOpen() const
    {
        // This is a sum over all keys, so a bad close (-1) can cancel a key left open (+1). A
        // result of 0 proves balance only together with badCloses == 0.
        int count = 0;
        for (const auto& [key, opens] : open_)
            count += opens;
        return count;
    }

    std::vector<std::uint32_t> accessAsked;
    int badCloses = 0;

private:
    runtime::HostRegistry host_;
    std::map<Key, int> open_;
};

// One row: a value as stored and what GetKeyValue must make of it. `found` with an empty `text` is
// a valid pair, as for the expandable string.
struct Case
{
    const char* name;
    DWORD type;
    std::string stored; // the bytes as stored, with no zero added
    bool found;
    std::string text;
};

std::string withZero(std::string text)
{
    text.push_back('\0');
    return text;
}

std::string dword(DWORD value)
{
    // The bytes in memory order, lowest first on Windows: 26 becomes 1A 00 00 00.
    // RegistryScratch::set stores them unconverted because the type is not a string type.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// Whether the system's read of a string stored without a terminating zero
// adds one and counts it in the size (Wine does, Windows does not). A string
// of 1024 bytes so stored then reads as 1025 bytes, too long for the reader.
bool readAddsAZero()
{
    RegistryScratch scratch(testKey);
    scratch.set("probe", REG_SZ, "abc");
    HKEY key = nullptr;
    REQUIRE(RegOpenKeyExW(
                HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quomira100 registry reader test", 0, KEY_READ, &key)
        == 0);
    wchar_t data[16] {};
    DWORD size = sizeof data;
    DWORD type = 0;
    REQUIRE(
        RegQueryValueExW(key, L"probe", nullptr, &type, reinterpret_cast<BYTE*>(data), &size) == 0);
    RegCloseKey(key);
    // "abc" is three UTF-16 units, so 6 bytes as stored, or 8 if the read adds a zero unit.
    // Another size would mean that the probe itself went wrong.
    REQUIRE((size == 6 || size == 8));
    return size == 8;
}

} // namespace

TEST_CASE("read access is what the system calls read access")
{
    CHECK(Registry::KeyRead == KEY_READ);
    // HKEY is a pointer type, so the constant goes through an integer before it can be compared
    // with the reader's key.
    CHECK(Registry::LocalMachine
        == static_cast<Registry::Key>(reinterpret_cast<std::uintptr_t>(HKEY_LOCAL_MACHINE)));
}

TEST_CASE("values read from the registry")
{
    // Texts are handed on in UTF-8: their size, the 1024-byte limit and the
    // trimming of the zero count UTF-8 bytes (Ω takes two, € three).
    std::string omega511;
    // 511 times two bytes is 1022. With "x" and the zero that makes 1024, which still fits, though
    // it takes 1026 bytes in UTF-16; with one more omega and the zero it is 1025, one too many.
    for (int i = 0; i < 511; ++i)
        omega511 += "\u03a9";
    const bool addsZero = readAddsAZero();
    const std::vector<Case> cases {
        { "string with its zero", REG_SZ, withZero("C:\\Tools\\msinfo32.exe"), true,
            "C:\\Tools\\msinfo32.exe" },
        { "string without a zero", REG_SZ, "C:\\Tools", true, "C:\\Tools" },
        { "empty string with its zero", REG_SZ, withZero(""), true, "" },
        { "text outside Latin-1, with its zero", REG_SZ,
            withZero("C:\\\u03a9mega\\\uff4d \U0001f600.exe"), true,
            "C:\\\u03a9mega\\\uff4d \U0001f600.exe" },
        { "text outside Latin-1, without a zero", REG_SZ, "\u20ac\u03a9", true, "\u20ac\u03a9" },
        { "number 26", REG_DWORD, dword(26), true, "26" },
        { "number of four bytes", REG_DWORD, dword(0x01020304), true, "16909060" },
        { "expandable string is found but not read", REG_EXPAND_SZ,
            withZero("%SystemRoot%\\system32\\msinfo32.exe"), true, "" },
        { "1024 bytes with a zero", REG_SZ, withZero(std::string(1023, 'x')), true,
            std::string(1023, 'x') },
        { "1024 bytes without a zero", REG_SZ, std::string(1024, 'y'), !addsZero,
            addsZero ? "" : std::string(1024, 'y') },
        { "1024 UTF-8 bytes with a zero", REG_SZ, withZero(omega511 + "x"), true, omega511 + "x" },
        { "1025 bytes", REG_SZ, std::string(1025, 'z'), false, "" },
        { "1025 bytes with a zero", REG_SZ, withZero(std::string(1024, 'z')), false, "" },
        { "1025 UTF-8 bytes, 1026 in UTF-16", REG_SZ, withZero(omega511 + "\u03a9"), false, "" },
        { "1026 UTF-8 bytes, 684 in UTF-16", REG_SZ,
            [] {
                std::string euros;
                // 342 times three bytes is 1026, over the limit, while the UTF-16 form has only
                // 684. A reader that measured the stored size would wrongly accept this row.
                for (int i = 0; i < 342; ++i)
                    euros += "\u20ac";
                return euros;
            }(),
            false, "" },
        { "1025 bytes of binary data", REG_BINARY, std::string(1025, '\x01'), false, "" },
    };
    RegistryScratch scratch(testKey);
    // A second value in the same key, so that a reader which ignored the name could be caught.
    scratch.set("other", REG_SZ, withZero("not this one"));
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        // Each row overwrites the last. The scratch remembers only what PATH was before the first
        // write, and puts that back at the end.
        scratch.set("PATH", c.type, c.stored);
        // New for each row, so the counts and the list of accesses start empty.
        WatchedRegistry registry;
        const std::size_t handlesBefore = handleCount();
        // Callers pass the text in empty; a failure empties it whatever it held.
        std::string value = c.found ? "" : "left over";
        CHECK(about::GetKeyValue(registry, Registry::LocalMachine, testKey, "PATH", value)
            == c.found);
        CHECK(value == c.text);
        CHECK(registry.keysLeftOpen() == 0);
        CHECK(registry.badCloses == 0);
        CHECK(handleCount() == handlesBefore);
        // Equality with a list of one also demands that each read opens exactly one key.
        CHECK(registry.accessAsked == std::vector<std::uint32_t> { KEY_READ });
    }
}

TEST_CASE("a missing value or key is no value and leaves no key open")
{
    RegistryScratch scratch(testKey);
    // This write also makes sure that the key exists. remove() alone does not create it, and the
    // first row needs a key that opens but lacks the value.
    scratch.set("other", REG_SZ, withZero("C:\\x.exe"));
    scratch.remove("PATH");
    const struct
    {
        const char* name;
        std::string key;
        bool opened;
    } cases[] {
        { "missing value", testKey, true },
        { "missing key", testKey + "\\no such key", false },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        WatchedRegistry registry;
        const std::size_t handlesBefore = handleCount();
        // Not empty at the start, to show that a failed read clears the text.
        std::string value = "left over";
        CHECK_FALSE(about::GetKeyValue(registry, Registry::LocalMachine, c.key, "PATH", value));
        CHECK(value.empty());
        CHECK(registry.keysLeftOpen() == 0);
        CHECK(registry.badCloses == 0);
        CHECK(handleCount() == handlesBefore);
    }
}

TEST_CASE("a string of size 0 is a run-time error and its key is closed")
{
    RegistryScratch scratch(testKey);
    // set() adds no zero, so no bytes at all are stored. An empty string with its zero, as in the
    // table above, has two bytes and is read as an empty text.
    scratch.set("PATH", REG_SZ, "");
    WatchedRegistry registry;
    const std::size_t handlesBefore = handleCount();
    std::string value;
    try {
        about::GetKeyValue(registry, Registry::LocalMachine, testKey, "PATH", value);
        // FAIL leaves by doctest's own exception, which the handler below does not catch.
        FAIL("no run-time error");
    } catch (const runtime::RuntimeError& error) {
        CHECK(error.number() == runtime::RuntimeError::InvalidCall);
    }
    CHECK(registry.keysLeftOpen() == 0);
    CHECK(handleCount() == handlesBefore);
}

TEST_CASE("a text that UTF-8 cannot carry is a run-time error and its key is closed")
{
    const struct
    {
        const char* name;
        // UTF-16 units, low byte first: 00 D8 is the unit D800. The rows give their lengths
        // because the bytes hold zeros, at which a plain literal would end.
        std::string bytes;
    } cases[] {
        { "unpaired high surrogate", std::string("C\0:\0\x00\xD8.\0\0\0", 10) },
        { "unpaired low surrogate", std::string("\x00\xDC\0\0", 4) },
        { "surrogates in the wrong order", std::string("\x00\xDC\x00\xD8\0\0", 6) },
        { "half a unit", std::string("C\0:", 3) },
    };
    RegistryScratch scratch(testKey);
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        // set() cannot write these: it converts from UTF-8, which has no form for a lone surrogate
        // or half a unit.
        scratch.setBytes("PATH", REG_SZ, c.bytes);
        WatchedRegistry registry;
        const std::size_t handlesBefore = handleCount();
        std::string value;
        CHECK_THROWS_AS(
            about::GetKeyValue(registry, Registry::LocalMachine, testKey, "PATH", value),
            runtime::RuntimeError);
        CHECK(value.empty());
        CHECK(registry.keysLeftOpen() == 0);
        CHECK(handleCount() == handlesBefore);
    }
}

TEST_CASE("many reads in a row: no key handle is kept")
{
    RegistryScratch scratch(testKey);
    scratch.set("PATH", REG_SZ, withZero("C:\\x.exe"));
    // One registry for all the reads, so that a key left open by each would add up to 100.
    WatchedRegistry registry;
    const std::size_t handlesBefore = handleCount();
    for (int read = 0; read < 100; ++read) {
        std::string value;
        REQUIRE(about::GetKeyValue(registry, Registry::LocalMachine, testKey, "PATH", value));
        REQUIRE(value == "C:\\x.exe");
    }
    CHECK(registry.keysLeftOpen() == 0);
    CHECK(handleCount() == handlesBefore);
}

TEST_CASE("the test key is gone afterwards")
{
    {
        // The inner block ends the scratch before the check. The key must be absent at this point:
        // one left by an earlier run would count as existing and be kept, and the check would
        // fail.
        RegistryScratch scratch(testKey);
        scratch.set("PATH", REG_SZ, withZero("C:\\x.exe"));
    }
    HKEY key = nullptr;
    // The exact code matters: another failure, such as denied access, would not show that the key
    // is gone.
    CHECK(RegOpenKeyExA(HKEY_LOCAL_MACHINE, testKey.c_str(), 0, KEY_READ, &key)
        == ERROR_FILE_NOT_FOUND);
}

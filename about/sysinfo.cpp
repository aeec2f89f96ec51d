// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/sysinfo.h"

#include "runtime/lang/error.h"
#include "runtime/lang/variant.h"

#include <cstdint>

namespace about {

using runtime::Registry;
using runtime::RuntimeError;

namespace {

// Closes an open key however the reader is left, a run-time error included.
class OpenKey
{
public:
    OpenKey(Registry& registry, Registry::Key key)
        : registry_(registry)
        , key_(key)
    {
    }
    ~OpenKey() { registry_.closeKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Registry& registry_;
    Registry::Key key_;
};

// The character code at a 1-based position; no character there is an invalid
// call, as for a reported size of 0.
unsigned char characterCodeAt(const std::string& text, std::int32_t position)
{
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        throw RuntimeError(RuntimeError::InvalidCall);
    return static_cast<unsigned char>(text[position - 1]);
}

// The hexadecimal text of a character code, always two digits so that the
// joined bytes read as the number they hold.
std::string hexText(unsigned char code)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return { digits[code >> 4], digits[code & 15] };
}

// The format without pattern of "&h" and hexadecimal digits: their value as a
// decimal text. Digits beyond what 64 bits hold leave the text as it is.
std::string formatHexText(const std::string& text)
{
    std::uint64_t value = 0;
    int significant = 0;
    for (char c : std::string_view(text).substr(2)) {
        const int digit = c <= '9' ? c - '0' : c - 'A' + 10;
        if (significant > 0 || digit != 0)
            ++significant;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return significant > 16 ? text : std::to_string(value);
}

} // namespace

bool GetKeyValue(runtime::Registry& registry, Registry::Key KeyRoot, std::string_view KeyName,
    std::string_view SubKeyRef, std::string& KeyVal)
{
    Registry::Key key = 0;
    if (registry.openKey(KeyRoot, KeyName, 0, Registry::KeyRead, key) != Registry::Success) {
        KeyVal.clear();
        return false;
    }
    const OpenKey open(registry, key);

    constexpr std::int32_t bufferSize = 1024;
    std::string buffer(bufferSize, '\0');
    std::int32_t size = bufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key, SubKeyRef, type, buffer, size) != Registry::Success) {
        KeyVal.clear();
        return false;
    }

    // A string stored with its terminating zero loses it; a value stored
    // without one keeps all its bytes.
    if (characterCodeAt(buffer, size) == 0)
        buffer.resize(size - 1);
    else
        buffer.resize(size);

    switch (type) {
    case Registry::TypeString:
        KeyVal = buffer;
        break;
    case Registry::TypeDword: {
        // The number is stored least significant byte first: take the bytes
        // from the last to the first.
        runtime::Variant joined(KeyVal);
        for (auto position = static_cast<std::int32_t>(buffer.size()); position >= 1; --position)
            joined = runtime::varAdd(
                joined, runtime::Variant(hexText(characterCodeAt(buffer, position))));
        KeyVal = formatHexText("&h" + joined.text());
        break;
    }
    default:
        break;
    }
    return true;
}

namespace {

// A value with a zero before its end names no file: the system would read
// it only up to that zero, so the name tested and the name started could be
// two different files.
bool holdsZero(const std::string& text) { return text.find('\0') != std::string::npos; }

bool startTool(Registry& registry, runtime::Shell& shell)
{
    std::string SysInfoPath;
    if (!GetKeyValue(registry, Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
            "PATH", SysInfoPath)) {
        if (!GetKeyValue(registry, Registry::LocalMachine,
                "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", SysInfoPath)
            || holdsZero(SysInfoPath))
            return false;
        // The folder is joined as it stands, with no separator added or taken.
        if (shell.dir(SysInfoPath + "\\MSINFO32.EXE").empty())
            return false;
        SysInfoPath += "\\MSINFO32.EXE";
    } else if (holdsZero(SysInfoPath)) {
        return false;
    }
    shell.startProgram(SysInfoPath, runtime::Shell::NormalFocus);
    return true;
}

} // namespace

void StartSysInfo(runtime::Registry& registry, runtime::Shell& shell, runtime::MessageBoxes& boxes)
{
    try {
        if (startTool(registry, shell))
            return;
    } catch (const RuntimeError&) {
        // Every failure on the way ends in the one message below.
    }
    boxes.msgBox(sysInfoUnavailable, runtime::MessageBoxes::OkOnly);
}

} // namespace about

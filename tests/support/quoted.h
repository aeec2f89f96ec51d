// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// Appends one character, escaped where it would not read plainly: quotes,
// backslashes and control characters; a wide character beyond ASCII as
// \uXXXX. A narrow one beyond ASCII stays as it is, a byte of UTF-8.
inline void appendEscaped(std::string& out, unsigned long code, bool wide)
{
    static const char hex[] = "0123456789abcdef";
    if (code == '"' || code == '\\') {
        out += '\\';
        out += static_cast<char>(code);
    } else if (code == '\n') {
        out += "\\n";
    } else if (code == '\r') {
        out += "\\r";
    } else if (code == '\t') {
        out += "\\t";
    } else if (code < 0x20 || code == 0x7f) {
        out += "\\x";
        out += hex[code >> 4];
        out += hex[code & 15];
    } else if (code > 0xffff) {
        out += "\\U";
        for (int shift = 28; shift >= 0; shift -= 4)
            out += hex[(code >> shift) & 15];
    } else if (wide && code >= 0x80) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(code >> shift) & 15];
    } else {
        out += static_cast<char>(code);
    }
}

// A text in double quotes, escaped, so that "", " 5" and "5 " read apart.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text)
        appendEscaped(out, static_cast<unsigned char>(c), false);
    return out + '"';
}

// A wide text the same way.
inline std::string quoted(std::wstring_view text)
{
    std::string out = "L\"";
    for (const wchar_t c : text)
        appendEscaped(out, static_cast<unsigned long>(c), true);
    return out + '"';
}

} // namespace testsupport

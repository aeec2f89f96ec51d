// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions between the runtime's UTF-8 and the system's UTF-16: exact
// ones refuse what the other form cannot carry, display ones put U+FFFD in
// its place.

#include <doctest/doctest.h>

#include "runtime/host/wide_text_win.h"
#include "tests/support/stringify.h"

#include <string>

// The display form expects one U+FFFD for each rejected byte, not one for each broken sequence: E2
// 82 without its third byte gives two, and F4 90 80 80 gives four.
TEST_CASE("UTF-8 to UTF-16")
{
    const struct
    {
        const char* name;
        // A literal converted to std::string ends at its first zero, so the embedded zero case
        // passes its length of 3 explicitly.
        std::string text;
        // Empty optional where the exact conversion must refuse. Empty input is not a refusal: it
        // yields an optional that holds an empty string.
        std::optional<std::wstring> exact;
        std::wstring shown;
    } cases[] {
        { "empty", "", L"", L"" },
        { "ASCII", "C:\\Tools\\a b.exe", L"C:\\Tools\\a b.exe", L"C:\\Tools\\a b.exe" },
        { "two, three and four bytes", "\u00e9\u03a9\uff16\U0001f600",
            L"\u00e9\u03a9\uff16\xD83D\xDE00", L"\u00e9\u03a9\uff16\xD83D\xDE00" },
        { "the last of each length", "\x7f\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf",
            L"\x7f\x07ff\xffff\xDBFF\xDFFF", L"\x7f\x07ff\xffff\xDBFF\xDFFF" },
        { "an embedded zero", std::string("a\0b", 3), std::wstring(L"a\0b", 3),
            std::wstring(L"a\0b", 3) },
        { "a stray continuation byte", "a\x80z", std::nullopt, L"a\xfffdz" },
        { "a lead byte without its continuation", "a\xe2\x82", std::nullopt, L"a\xfffd\xfffd" },
        { "an overlong slash", "\xc0\xaf", std::nullopt, L"\xfffd\xfffd" },
        { "an overlong of three bytes", "\xe0\x80\xaf", std::nullopt, L"\xfffd\xfffd\xfffd" },
        { "an encoded surrogate", "\xed\xa0\x80", std::nullopt, L"\xfffd\xfffd\xfffd" },
        { "past U+10FFFF", "\xf4\x90\x80\x80", std::nullopt, L"\xfffd\xfffd\xfffd\xfffd" },
        { "a byte that never occurs", "\xff", std::nullopt, L"\xfffd" },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(runtime::exactWide(c.text) == c.exact);
        // Checked for refused text as well, since the display conversion has to return something
        // for any input. For valid text both expected results are the same.
        CHECK(runtime::toWide(c.text) == c.shown);
    }
}

// A surrogate pair becomes one character: U+1F600 less 0x10000 is 0xF600, which splits into D83D
// and DE00. Each unpaired unit becomes one U+FFFD. In D800 D83D DE00 only the first is replaced,
// so a lone high surrogate must not consume the unit after it.
TEST_CASE("UTF-16 to UTF-8")
{
    const struct
    {
        const char* name;
        std::wstring text;
        // No value for any text with an unpaired surrogate, even when the rest of it could be
        // converted.
        std::optional<std::string> exact;
        std::string shown;
    } cases[] {
        { "empty", L"", "", "" },
        { "full-width digit and Greek", L"\uff16\u03a9", "\uff16\u03a9", "\uff16\u03a9" },
        { "a surrogate pair", L"a\xD83D\xDE00z", "a\U0001f600z", "a\U0001f600z" },
        { "a high surrogate alone", L"m\xD800.exe", std::nullopt, "m\ufffd.exe" },
        { "a high surrogate at the end", L"m\xD800", std::nullopt, "m\ufffd" },
        { "a low surrogate alone", L"\xDC00", std::nullopt, "\ufffd" },
        { "a pair in the wrong order", L"\xDE00\xD83D", std::nullopt, "\ufffd\ufffd" },
        { "two low surrogates", L"\xDC00\xDE00", std::nullopt, "\ufffd\ufffd" },
        { "two high surrogates, then a low one", L"\xD800\xD83D\xDE00", std::nullopt,
            "\ufffd\U0001f600" },
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        CHECK(runtime::exactUtf8(c.text) == c.exact);
        CHECK(runtime::toUtf8(c.text) == c.shown);
    }
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/wide_text_win.h"

#include <cstdint>

// Written out rather than left to MultiByteToWideChar and WideCharToMultiByte,
// whose handling of invalid input differs between Windows versions and Wine.
namespace runtime {

// Converts text between UTF-8 and UTF-16, one code point at a time. widen and narrow share one
// pattern: a decoder reads at an index and moves it on, then an appender writes the point in the
// other encoding. The decoders only report ill-formed input; the `exact` flag decides whether that
// rejects the whole text or leaves U+FFFD in its place.
static_assert(sizeof(wchar_t) == 2, "Windows' wide characters are UTF-16 units");

namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point at `at` (advanced past it), or nothing for an ill-formed
// sequence, which then counts as one byte.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at)
{
    // Plain char may be signed; without the cast a byte such as 0xC3 could turn negative and fail
    // the range tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t point = 0;
    // The smallest point that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
        lowest = 0x10000;
    } else {
        ++at;
        return std::nullopt;
    }
    if (text.size() - at < length) {
        ++at;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: E2 41 42 gives one failure, then "A" and "B".
            ++at;
            return std::nullopt;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    // Overlong forms, UTF-16's surrogates and values past U+10FFFF are no
    // characters.
    if (point < lowest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        ++at;
        return std::nullopt;
    }
    at += length;
    return point;
}

void appendUtf16(std::wstring& out, char32_t point)
{
    if (point < 0x10000) {
        out += static_cast<wchar_t>(point);
        return;
    }
    // What remains fits in 20 bits, ten for each surrogate: U+1F600 leaves 0xF600, which gives
    // D83D and DE00.
    point -= 0x10000;
    out += static_cast<wchar_t>(0xD800 + (point >> 10));
    out += static_cast<wchar_t>(0xDC00 + (point & 0x3FF));
}

// The code point at `at` (advanced past it), or nothing for a surrogate
// without its partner.
std::optional<char32_t> decodeUtf16(std::wstring_view text, std::size_t& at)
{
    const char32_t unit = static_cast<std::uint16_t>(text[at++]);
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit >= 0xDC00 || at == text.size())
        return std::nullopt;
    // `at` moves past this unit only if it completes the pair; otherwise the next call decodes it
    // by itself.
    const char32_t low = static_cast<std::uint16_t>(text[at]);
    if (low < 0xDC00 || low > 0xDFFF)
        return std::nullopt;
    ++at;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

void appendUtf8(std::string& out, char32_t point)
{
    // Callers pass values of at most 0xFF, one byte each.
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | point >> 6);
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | point >> 12);
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | point >> 18);
        put(0x80 | (point >> 12 & 0x3F));
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

std::optional<std::wstring> widen(std::string_view text, bool exact)
{
    std::wstring out;
    // Enough for any input: no byte yields more than one unit, as four bytes make two and an
    // ill-formed byte makes one.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto point = decodeUtf8(text, at);
        if (!point && exact)
            return std::nullopt;
        appendUtf16(out, point.value_or(replacement));
    }
    return out;
}

std::optional<std::string> narrow(std::wstring_view text, bool exact)
{
    std::string out;
    // Only a first guess, since one unit can take three bytes; the string grows as needed.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto point = decodeUtf16(text, at);
        if (!point && exact)
            return std::nullopt;
        appendUtf8(out, point.value_or(replacement));
    }
    return out;
}

} // namespace

std::optional<std::wstring> exactWide(std::string_view text) { return widen(text, true); }

std::optional<std::string> exactUtf8(std::wstring_view text) { return narrow(text, true); }

// Dereferencing is sound because widen returns nothing only when `exact` is true.
std::wstring toWide(std::string_view text) { return *widen(text, false); }

std::string toUtf8(std::wstring_view text) { return *narrow(text, false); }

} // namespace runtime

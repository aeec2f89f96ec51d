// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One folder as an entry of a PATH text (entries separated by ';'): added at
// the end, or taken out again, leaving every other byte of the text as it was.

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace pathentry {

// The most characters an environment variable holds, and so PATH.
inline constexpr std::size_t maxLength = 32767;

// An entry the way Windows reads it when it searches PATH: without spaces
// around it and without quotes, "/" as "\", %...% expanded, without final
// backslashes.
inline std::wstring readAs(std::wstring_view entry)
{
    std::wstring text;
    for (const wchar_t c : entry)
        if (c != L'"')
            text.push_back(c == L'/' ? L'\\' : c);
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(L' ') - first + 1);
    if (text.find(L'%') != std::wstring::npos) {
        const DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
        std::wstring expanded(size, L'\0');
        if (size > 0 && ExpandEnvironmentStringsW(text.c_str(), expanded.data(), size) == size) {
            expanded.resize(size - 1);
            text = expanded;
        }
    }
    while (text.size() > 1 && text.back() == L'\\')
        text.pop_back();
    return text;
}

inline bool equalNames(std::wstring_view a, std::wstring_view b)
{
    return CompareStringOrdinal(
               a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE)
        == CSTR_EQUAL;
}

// Whether the entry names the folder in any form that Windows reads as it:
// in other case, with a final backslash, quoted, with forward slashes, with
// spaces around it, or through environment variables.
inline bool namesFolder(std::wstring_view entry, std::wstring_view folder)
{
    return equalNames(readAs(entry), readAs(folder));
}

// Whether the entry is the one that the helper adds for the folder: its very
// text, in any case, with or without a final backslash. Only that one is
// taken out again, never an entry that the user wrote another way.
inline bool isAddedEntry(std::wstring_view entry, std::wstring_view folder)
{
    while (entry.size() > 1 && entry.back() == L'\\')
        entry.remove_suffix(1);
    while (folder.size() > 1 && folder.back() == L'\\')
        folder.remove_suffix(1);
    return equalNames(entry, folder);
}

// Where each entry starts and how long it is.
struct Span
{
    std::size_t start;
    std::size_t length;
};

inline std::vector<Span> entries(const std::wstring& path)
{
    std::vector<Span> spans;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(L';', start);
        spans.push_back({ start, (end == std::wstring::npos ? path.size() : end) - start });
        if (end == std::wstring::npos)
            return spans;
        start = end + 1;
    }
}

// A folder that can stand in PATH as it is: absolute, and without the ';'
// and '"' that would split or quote it, nor the '%' that would be expanded.
inline bool usableFolder(const std::wstring& folder)
{
    return folder.size() >= 3 && folder.find_first_of(L";\"%") == std::wstring::npos
        && ((folder[1] == L':' && folder[2] == L'\\') || folder.starts_with(L"\\\\"));
}

inline bool contains(const std::wstring& path, const std::wstring& folder)
{
    for (const Span& span : entries(path))
        if (namesFolder(std::wstring_view(path).substr(span.start, span.length), folder))
            return true;
    return false;
}

// Whether a PATH text fits: as stored and, since Windows expands it into the
// environment, as expanded.
inline bool fits(const std::wstring& path)
{
    if (path.size() > maxLength)
        return false;
    if (path.find(L'%') == std::wstring::npos)
        return true;
    const DWORD size = ExpandEnvironmentStringsW(path.c_str(), nullptr, 0);
    return size > 0 && size - 1 <= maxLength;
}

enum class Outcome {
    Changed, // `path` holds the new text
    Unchanged, // the folder is there already, or (taking out) not there
    TooLong, // the new text would not fit: left as it was
};

struct Edit
{
    Outcome outcome;
    std::wstring path;
};

// The text with the folder appended as an entry of its own, unless an entry
// names it already or the text would then pass the limit. A separator is
// always added, so that taking the entry out again gives back exactly the
// text before.
inline Edit withFolder(const std::wstring& path, const std::wstring& folder)
{
    if (contains(path, folder))
        return { Outcome::Unchanged, path };
    std::wstring added = path.empty() ? folder : path + L';' + folder;
    if (!fits(added))
        return { Outcome::TooLong, path };
    return { Outcome::Changed, std::move(added) };
}

// The text without the last entry that the helper added for the folder and
// the separator before it (after it, for the first entry), or nothing when
// no entry is that one.
inline std::optional<std::wstring> withoutFolder(
    const std::wstring& path, const std::wstring& folder)
{
    const std::vector<Span> spans = entries(path);
    for (std::size_t i = spans.size(); i-- > 0;) {
        const Span span = spans[i];
        if (!isAddedEntry(std::wstring_view(path).substr(span.start, span.length), folder))
            continue;
        std::wstring result = path;
        if (i > 0)
            result.erase(span.start - 1, span.length + 1);
        else
            result.erase(0, spans.size() > 1 ? span.length + 1 : span.length);
        return result;
    }
    return std::nullopt;
}

} // namespace pathentry

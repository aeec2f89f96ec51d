// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One folder as an entry of a PATH text (entries separated by ';'): added at
// the end, or taken out again, leaving every other byte of the text as it was.
// An entry is the folder when it names it with or without a final backslash,
// in any case, as Windows compares file names.

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace pathentry {

inline bool sameFolder(std::wstring_view entry, std::wstring_view folder)
{
    while (entry.size() > 1 && entry.back() == L'\\')
        entry.remove_suffix(1);
    while (folder.size() > 1 && folder.back() == L'\\')
        folder.remove_suffix(1);
    return CompareStringOrdinal(entry.data(), static_cast<int>(entry.size()), folder.data(),
               static_cast<int>(folder.size()), TRUE)
        == CSTR_EQUAL;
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
// and '"' that would split or quote it.
inline bool usableFolder(const std::wstring& folder)
{
    return folder.size() >= 3 && folder.find_first_of(L";\"") == std::wstring::npos
        && ((folder[1] == L':' && folder[2] == L'\\') || folder.starts_with(L"\\\\"));
}

inline bool contains(const std::wstring& path, const std::wstring& folder)
{
    for (const Span& span : entries(path))
        if (sameFolder(std::wstring_view(path).substr(span.start, span.length), folder))
            return true;
    return false;
}

// The text with the folder appended as an entry of its own, or nothing when
// it is there already. A separator is always added, so that taking the entry
// out again gives back exactly the text before.
inline std::optional<std::wstring> withFolder(const std::wstring& path, const std::wstring& folder)
{
    if (contains(path, folder))
        return std::nullopt;
    return path.empty() ? folder : path + L';' + folder;
}

// The text without the last entry that names the folder and the separator
// before it (after it, for the first entry), or nothing when no entry does.
inline std::optional<std::wstring> withoutFolder(
    const std::wstring& path, const std::wstring& folder)
{
    const std::vector<Span> spans = entries(path);
    for (std::size_t i = spans.size(); i-- > 0;) {
        const Span span = spans[i];
        if (!sameFolder(std::wstring_view(path).substr(span.start, span.length), folder))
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

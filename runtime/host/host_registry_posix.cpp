// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_registry.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace runtime {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

bool isExecutableFile(const std::string& path)
{
    struct stat info
    {
    };
    // The check for a regular file is needed because X_OK also succeeds on a folder that may be
    // searched.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string findProgramOnPath(std::initializer_list<std::string_view> programs)
{
    const char* searchPath = std::getenv("PATH");
    if (!searchPath)
        return {};
    const std::string_view folders(searchPath);
    for (const std::string_view program : programs) {
        std::size_t start = 0;
        while (start <= folders.size()) {
            // The last entry has no colon after it, so `find` gives npos and `min` cuts it to the
            // length. For "/bin:/opt" the entries end at 4 and 9; `start` then becomes 10, past
            // the length, and the loop ends.
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            // An empty entry means the working folder and any other relative
            // one a folder below or beside it: only absolute entries are
            // searched.
            if (end > start && folders[start] == '/') {
                std::string candidate(folders.substr(start, end - start));
                candidate += '/';
                candidate += program;
                if (isExecutableFile(candidate))
                    return candidate;
            }
            start = end + 1;
        }
    }
    return {};
}

HostRegistry::HostRegistry(std::vector<StandInValue> standIns)
    : standIns_(std::move(standIns))
{
}

// A key's handle is one more than the index of the first stand-in value that
// lies in it.
long HostRegistry::openKey(
    Key root, std::string_view subKey, std::uint32_t, std::uint32_t access, Key& key)
{
    // Tested before the lookup, so asking for more than reading is refused even for a key that
    // does not exist.
    if ((access & ~KeyRead) != 0)
        return AccessDenied;
    for (std::size_t i = 0; i < standIns_.size(); ++i) {
        if (standIns_[i].root == root && equalsIgnoringCase(standIns_[i].key, subKey)) {
            // Counting from 1 leaves 0 free to mean no key, which `queryValue` refuses.
            key = static_cast<Key>(i + 1);
            return Success;
        }
    }
    return FileNotFound;
}

long HostRegistry::queryValue(Key key, std::string_view valueName, std::uint32_t& type,
    std::span<char> data, std::int32_t& size)
{
    if (key == 0 || key > standIns_.size())
        return FileNotFound;
    const StandInValue& opened = standIns_[key - 1];
    // Searches the whole table, not just the opened entry, as several values may lie in one key
    // and the handle names only the first.
    for (const StandInValue& value : standIns_) {
        if (value.root != opened.root || !equalsIgnoringCase(value.key, opened.key)
            || !equalsIgnoringCase(value.name, valueName))
            continue;
        // Read afresh on each query, so the length may differ between a call that asks for the
        // size and the one that fetches the text.
        const std::string text = value.read();
        if (text.empty())
            return FileNotFound;
        const std::size_t length = text.size() + 1;
        // Set before the room is checked, so that a caller told MoreData knows what to provide:
        // "abc" needs 4, and a buffer of 3 is left untouched.
        size = static_cast<std::int32_t>(length);
        if (length > data.size())
            return MoreData;
        std::ranges::copy(text, data.begin());
        data[text.size()] = '\0';
        type = TypeString;
        return Success;
    }
    return FileNotFound;
}

long HostRegistry::closeKey(Key) { return Success; }

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host_registry.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

// Answers registry calls from the program search path instead of a stored registry. openKey gives
// out one fixed number for the single key it knows, and queryValue accepts only that number.
// Nothing is kept between calls: each query searches the folders again, and closing has nothing to
// release.
constexpr Registry::Key sysInfoKey = 1;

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
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && access(path.c_str(), X_OK) == 0;
}

std::string findSystemInformationTool()
{
    const char* searchPath = std::getenv("PATH");
    if (!searchPath)
        return {};
    const std::string_view folders(searchPath);
    // The tool order outranks the folder order: hardinfo in the last folder wins over lshw-gtk in
    // the first.
    for (const char* tool : { "hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk" }) {
        std::size_t start = 0;
        while (start <= folders.size()) {
            // Without a further colon, find gives npos and min cuts it to the length. For
            // "/usr/bin:/bin" (13 characters), end is 8, then 13; start becomes 14 and the loop
            // stops.
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            // An empty entry means the working folder and any other relative
            // one a folder below or beside it: only absolute entries are
            // searched, so the working folder never supplies the tool.
            if (end > start && folders[start] == '/') {
                std::string candidate(folders.substr(start, end - start));
                candidate += '/';
                candidate += tool;
                if (isExecutableFile(candidate))
                    return candidate;
            }
            start = end + 1;
        }
    }
    return {};
}

} // namespace

long HostRegistry::openKey(
    Key root, std::string_view subKey, std::uint32_t, std::uint32_t access, Key& key)
{
    // Tested before the name, so a request for more than reading is denied even for a missing key.
    if ((access & ~KeyRead) != 0)
        return AccessDenied;
    if (root != LocalMachine
        || !equalsIgnoringCase(subKey, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))
        return FileNotFound;
    key = sysInfoKey;
    return Success;
}

long HostRegistry::queryValue(Key key, std::string_view valueName, std::uint32_t& type,
    std::span<char> data, std::int32_t& size)
{
    if (key != sysInfoKey || !equalsIgnoringCase(valueName, "PATH"))
        return FileNotFound;
    const std::string tool = findSystemInformationTool();
    if (tool.empty())
        return FileNotFound;
    const std::size_t length = tool.size() + 1;
    // Set before the room check, so that a caller refused with MoreData learns the length needed:
    // "/usr/bin/hardinfo" takes 17 characters plus the zero, 18. Data and type stay untouched
    // then.
    size = static_cast<std::int32_t>(length);
    if (length > data.size())
        return MoreData;
    std::ranges::copy(tool, data.begin());
    data[tool.size()] = '\0';
    type = TypeString;
    return Success;
}

long HostRegistry::closeKey(Key) { return Success; }

} // namespace runtime

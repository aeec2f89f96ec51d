// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace runtime {

// The three registry calls the program makes, with the meaning of the
// operating system's: results are system error codes, 0 for success.
class Registry
{
public:
    using Key = std::uint32_t;

    static constexpr Key LocalMachine = 0x80000002;
    // Query value, enumerate subkeys and notify, with read control: reading
    // needs nothing more.
    static constexpr std::uint32_t KeyRead = 0x20019;

    static constexpr long Success = 0;
    static constexpr long FileNotFound = 2;
    static constexpr long AccessDenied = 5;
    static constexpr long MoreData = 234;

    static constexpr std::uint32_t TypeString = 1;
    static constexpr std::uint32_t TypeExpandString = 2;
    static constexpr std::uint32_t TypeDword = 4;

    // Opens `subKey` below `root`; on success stores the handle in `key`.
    virtual long openKey(Key root, std::string_view subKey, std::uint32_t options,
        std::uint32_t access, Key& key) = 0;
    // Copies the value's bytes to the start of `data` and stores its type and
    // its length in bytes in `size`; a value longer than `data` fails with
    // MoreData.
    virtual long queryValue(Key key, std::string_view valueName, std::uint32_t& type,
        std::span<char> data, std::int32_t& size) = 0;
    virtual long closeKey(Key key) = 0;

protected:
    ~Registry() = default;
};

} // namespace runtime

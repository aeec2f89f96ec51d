// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/registry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The registry of the machine the program runs on. On Windows it is the
// system's own, and the stand-in values are not used; in a browser there is
// none, and every key is missing. Elsewhere a small
// read-only stand-in answers exactly the values it is given: each is a string,
// read with its terminating zero when asked for, and missing while `read`
// gives "". Every other key and value is missing, and any access beyond
// reading is refused.
class HostRegistry final : public Registry
{
public:
    struct StandInValue
    {
        Key root;
        std::string_view key;
        std::string_view name;
        std::function<std::string()> read;
    };

    explicit HostRegistry(std::vector<StandInValue> standIns = {});

    long openKey(Key root, std::string_view subKey, std::uint32_t options, std::uint32_t access,
        Key& key) override;
    long queryValue(Key key, std::string_view valueName, std::uint32_t& type, std::span<char> data,
        std::int32_t& size) override;
    long closeKey(Key key) override;

private:
    std::vector<StandInValue> standIns_;
};

// The full path of the first of `programs` found as an executable file in an
// absolute folder of PATH, trying each program in every folder before the
// next; relative entries are skipped, so the working folder never supplies
// one. "" when none is found, and always in a browser.
std::string findProgramOnPath(std::initializer_list<std::string_view> programs);

} // namespace runtime

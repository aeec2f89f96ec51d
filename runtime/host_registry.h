// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/registry.h"

namespace runtime {

// The registry of the machine the program runs on. On Windows it is the
// system's own. Elsewhere a small read-only stand-in answers the one lookup
// that leads to a system information program: the value "PATH" of the key
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" below the local machine root holds
// the full path of the first of hardinfo2, hardinfo, kinfocenter and lshw-gtk
// found in an absolute folder of PATH (relative entries are skipped), as a
// string with its terminating zero. Every other key is missing, and any
// access beyond reading is refused.
class HostRegistry final : public Registry
{
public:
    long openKey(Key root, std::string_view subKey, std::uint32_t options, std::uint32_t access,
        Key& key) override;
    long queryValue(Key key, std::string_view valueName, std::uint32_t& type, std::span<char> data,
        std::int32_t& size) override;
    long closeKey(Key key) override;
};

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/registry.h"
#include "runtime/shell.h"

namespace runtime::web {

// A browser has no registry: every key is missing.
class NoRegistry final : public Registry
{
public:
    long openKey(Key, std::string_view, std::uint32_t, std::uint32_t, Key& key) override
    {
        key = 0;
        return FileNotFound;
    }
    long queryValue(Key, std::string_view, std::uint32_t&, std::span<char>, std::int32_t&) override
    {
        return FileNotFound;
    }
    long closeKey(Key) override { return Success; }
};

// A page starts no program and sees no file.
class NoShell final : public Shell
{
public:
    void startProgram(std::string_view path, int windowStyle) override;
    std::string dir(std::string_view) override { return {}; }
};

} // namespace runtime::web

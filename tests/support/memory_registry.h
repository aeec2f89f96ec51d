// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/registry.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

// A registry held in memory: keys and values that a test puts in, with every
// open and close counted so that a test can see that each key was closed.
class MemoryRegistry final : public runtime::Registry
{
public:
    struct Value
    {
        std::uint32_t type;
        std::string bytes;
    };

    // Both names are lowered before storing, so a second call whose names differ only in ASCII
    // case replaces the first value.
    void set(std::string_view key, std::string_view name, Value value)
    {
        values_[{ lower(key), lower(name) }] = std::move(value);
    }

    long openKey(
        Key root, std::string_view subKey, std::uint32_t, std::uint32_t access, Key& key) override
    {
        // Noted before any check, so the access of an open that fails is recorded too.
        accessAsked.insert(access);
        if (root != LocalMachine)
            return FileNotFound;
        const std::string path = lower(subKey);
        // A key exists only through a value set directly under it: with a value under "a\b",
        // opening "a" gives FileNotFound.
        const bool exists = std::any_of(values_.begin(), values_.end(),
            [&](const auto& entry) { return entry.first.first == path; });
        if (!exists)
            return FileNotFound;
        // Each open gets a new handle, even for the same path (100, then 101), so every one needs
        // its own close.
        key = nextKey_++;
        openKeys_[key] = path;
        return Success;
    }

    long queryValue(Key key, std::string_view valueName, std::uint32_t& type, std::span<char> data,
        std::int32_t& size) override
    {
        const auto open = openKeys_.find(key);
        if (open == openKeys_.end())
            return 6; // invalid handle
        const auto found = values_.find({ open->second, lower(valueName) });
        if (found == values_.end())
            return FileNotFound;
        const Value& value = found->second;
        // Set before the room check, so the caller learns the size needed: 5 bytes into a span of
        // 4 gives MoreData with size 5, type and data untouched.
        size = static_cast<std::int32_t>(value.bytes.size());
        if (value.bytes.size() > data.size())
            return MoreData;
        type = value.type;
        std::copy(value.bytes.begin(), value.bytes.end(), data.begin());
        return Success;
    }

    long closeKey(Key key) override
    {
        // A second close of the same handle erases nothing, so it lands here and is counted.
        if (openKeys_.erase(key) == 0) {
            ++badCloses;
            return 6;
        }
        return Success;
    }

    std::size_t openKeyCount() const { return openKeys_.size(); }

    std::set<std::uint32_t> accessAsked;
    int badCloses = 0;

private:
    static std::string lower(std::string_view text)
    {
        std::string out(text);
        // Only A to Z change; other bytes, such as those of UTF-8 sequences, stay as they are.
        std::transform(out.begin(), out.end(), out.begin(),
            [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        return out;
    }

    std::map<std::pair<std::string, std::string>, Value> values_;
    std::map<Key, std::string> openKeys_;
    Key nextKey_ = 100;
};

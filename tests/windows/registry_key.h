// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// Values that a test writes into the real registry below the local machine
// root (one key, created if missing), put back as they were when it ends: a
// value that was there gets its old type and bytes again, one that was not is
// deleted, and so is the key if the test created it.
class RegistryScratch
{
public:
    explicit RegistryScratch(std::string keyPath)
        : path_(std::move(keyPath))
    {
        HKEY key = nullptr;
        existed_ =
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (existed_)
            RegCloseKey(key);
    }
    ~RegistryScratch()
    {
        for (const auto& [name, old] : saved_) {
            if (old)
                write(name, old->type, old->bytes);
            else
                erase(name);
        }
        if (!existed_) {
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, path_.c_str());
            RegDeleteKeyA(HKEY_LOCAL_MACHINE, path_.c_str());
        }
    }
    RegistryScratch(const RegistryScratch&) = delete;
    RegistryScratch& operator=(const RegistryScratch&) = delete;

    // Stores `bytes` as they are, with no terminating zero added.
    void set(const std::string& name, DWORD type, const std::string& bytes)
    {
        remember(name);
        write(name, type, bytes);
    }
    void remove(const std::string& name)
    {
        remember(name);
        erase(name);
    }

private:
    struct Stored
    {
        DWORD type;
        std::string bytes;
    };

    void remember(const std::string& name)
    {
        for (const auto& entry : saved_)
            if (entry.first == name)
                return;
        saved_.emplace_back(name, read(name));
    }

    std::optional<Stored> read(const std::string& name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        std::optional<Stored> stored;
        if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            std::string bytes(size, '\0');
            if (RegQueryValueExA(
                    key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size)
                == ERROR_SUCCESS) {
                bytes.resize(size);
                stored = Stored { type, bytes };
            }
        }
        RegCloseKey(key);
        return stored;
    }

    void write(const std::string& name, DWORD type, const std::string& bytes) const
    {
        HKEY key = nullptr;
        if (RegCreateKeyExA(
                HKEY_LOCAL_MACHINE, path_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
            throw std::runtime_error("cannot create HKLM\\" + path_);
        const LONG result = RegSetValueExA(key, name.c_str(), 0, type,
            reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
        if (result != ERROR_SUCCESS)
            throw std::runtime_error("cannot write HKLM\\" + path_ + "\\" + name);
    }

    void erase(const std::string& name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_SET_VALUE, &key)
            == ERROR_SUCCESS) {
            RegDeleteValueA(key, name.c_str());
            RegCloseKey(key);
        }
    }

    std::string path_;
    bool existed_ = false;
    std::vector<std::pair<std::string, std::optional<Stored>>> saved_;
};

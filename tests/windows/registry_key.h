// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/wide_text_win.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// Values that a test writes into the real registry below the local machine
// root (one key, created if missing), put back as they were when it ends: a
// value that was there gets its old type and bytes again, one that was not is
// deleted, and so is the key if the test created it. Everything goes through
// the wide functions, so what is written is exactly what is stored.
class RegistryScratch
{
public:
    explicit RegistryScratch(const std::string& keyPath)
        : path_(wide(keyPath))
    {
        HKEY key = nullptr;
        existed_ =
            RegOpenKeyExW(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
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
            RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str());
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, path_.c_str());
        }
    }
    RegistryScratch(const RegistryScratch&) = delete;
    RegistryScratch& operator=(const RegistryScratch&) = delete;

    // Stores `value` with no terminating zero added: a string type as the
    // UTF-16 form of the UTF-8 text, any other type as its bytes.
    void set(const std::string& name, DWORD type, const std::string& value)
    {
        if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) {
            setBytes(name, type, value);
            return;
        }
        const std::wstring units = wide(value);
        setBytes(name, type,
            std::string(
                reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t)));
    }
    // Stores `units` as they are, whether they form a text or not.
    void setUnits(const std::string& name, DWORD type, const std::wstring& units)
    {
        setBytes(name, type,
            std::string(
                reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t)));
    }
    // Stores the bytes as they are.
    void setBytes(const std::string& name, DWORD type, const std::string& bytes)
    {
        const std::wstring wideName = wide(name);
        remember(wideName);
        write(wideName, type, bytes);
    }
    void remove(const std::string& name)
    {
        const std::wstring wideName = wide(name);
        remember(wideName);
        erase(wideName);
    }

private:
    struct Stored
    {
        DWORD type;
        std::string bytes;
    };

    static std::wstring wide(const std::string& text)
    {
        const auto converted = runtime::exactWide(text);
        if (!converted)
            throw std::invalid_argument("not UTF-8: " + text);
        return *converted;
    }

    void remember(const std::wstring& name)
    {
        for (const auto& entry : saved_)
            if (entry.first == name)
                return;
        saved_.emplace_back(name, read(name));
    }

    std::optional<Stored> read(const std::wstring& name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        std::optional<Stored> stored;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            std::string bytes(size, '\0');
            if (RegQueryValueExW(
                    key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size)
                == ERROR_SUCCESS) {
                bytes.resize(size);
                stored = Stored { type, bytes };
            }
        }
        RegCloseKey(key);
        return stored;
    }

    void write(const std::wstring& name, DWORD type, const std::string& bytes) const
    {
        HKEY key = nullptr;
        if (RegCreateKeyExW(
                HKEY_LOCAL_MACHINE, path_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
            throw std::runtime_error("cannot create the test's registry key");
        const LONG result = RegSetValueExW(key, name.c_str(), 0, type,
            reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
        if (result != ERROR_SUCCESS)
            throw std::runtime_error("cannot write a value of the test's registry key");
    }

    void erase(const std::wstring& name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_SET_VALUE, &key)
            == ERROR_SUCCESS) {
            RegDeleteValueW(key, name.c_str());
            RegCloseKey(key);
        }
    }

    std::wstring path_;
    bool existed_ = false;
    std::vector<std::pair<std::wstring, std::optional<Stored>>> saved_;
};

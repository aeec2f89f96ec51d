// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/win32/imports.h"

#include <set>
#include <windows.h>

// Counts the fonts this program makes and deletes: Wine keeps no count of a
// process's GDI objects (GetGuiResources answers 0), so the program's calls
// of CreateFontIndirectW and DeleteObject are taken over while it lives.
class FontCount
{
public:
    FontCount()
    {
        current() = this;
        create_ = patchImport("gdi32.dll", "CreateFontIndirectW", reinterpret_cast<void*>(&create));
        delete_ = patchImport("gdi32.dll", "DeleteObject", reinterpret_cast<void*>(&remove));
    }
    ~FontCount()
    {
        patchImport("gdi32.dll", "CreateFontIndirectW", create_);
        patchImport("gdi32.dll", "DeleteObject", delete_);
        current() = nullptr;
    }
    FontCount(const FontCount&) = delete;
    FontCount& operator=(const FontCount&) = delete;

    bool hooked() const { return create_ && delete_; }
    // The fonts made since the count began and not deleted.
    std::size_t live() const { return live_.size(); }

private:
    static FontCount*& current()
    {
        static FontCount* count = nullptr;
        return count;
    }

    static HFONT WINAPI create(const LOGFONTW* face)
    {
        auto* original = reinterpret_cast<HFONT(WINAPI*)(const LOGFONTW*)>(current()->create_);
        HFONT font = original(face);
        if (font)
            current()->live_.insert(font);
        return font;
    }

    static BOOL WINAPI remove(HGDIOBJ object)
    {
        auto* original = reinterpret_cast<BOOL(WINAPI*)(HGDIOBJ)>(current()->delete_);
        const BOOL deleted = original(object);
        if (deleted)
            current()->live_.erase(static_cast<HFONT>(object));
        return deleted;
    }

    void* create_ = nullptr;
    void* delete_ = nullptr;
    std::set<HFONT> live_;
};

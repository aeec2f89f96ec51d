// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstring>
#include <set>
#include <windows.h>

// Counts the fonts this program makes and deletes: Wine keeps no count of a
// process's GDI objects (GetGuiResources answers 0), so the test program's
// own calls of CreateFontIndirectW and DeleteObject are taken over in its
// import table while a FontCount lives.
class FontCount
{
public:
    FontCount()
    {
        current() = this;
        create_ = patch("CreateFontIndirectW", reinterpret_cast<void*>(&create));
        delete_ = patch("DeleteObject", reinterpret_cast<void*>(&remove));
    }
    ~FontCount()
    {
        patch("CreateFontIndirectW", create_);
        patch("DeleteObject", delete_);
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

    // Puts `replacement` in the import table slot of gdi32's `function`;
    // gives what was there.
    static void* patch(const char* function, void* replacement)
    {
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* library =
                 reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             library->Name; ++library) {
            if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "gdi32.dll") != 0)
                continue;
            auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
            for (; name->u1.AddressOfData; ++name, ++slot) {
                if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                    continue;
                const auto* byName =
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0)
                    continue;
                DWORD protection = 0;
                VirtualProtect(
                    &slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
                void* was = reinterpret_cast<void*>(slot->u1.Function);
                slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
                VirtualProtect(
                    &slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
                return was;
            }
        }
        return nullptr;
    }

    void* create_ = nullptr;
    void* delete_ = nullptr;
    std::set<HFONT> live_;
};

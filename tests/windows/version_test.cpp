// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The version resource and the icon of a built executable, read back through
// the system's own version and resource functions.

#include <doctest/doctest.h>

#include "app/version_info.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// A program under test, found from this test's own folder.
std::wstring besideTest(std::string_view relative)
{
    wchar_t self[MAX_PATH] {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    path.resize(path.find_last_of(L'\\') + 1);
    // Each char is widened on its own with no decoding, so the relative path has to be plain
    // ASCII.
    for (const char c : relative)
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

// Both programs carry the window's versions; the description and the names
// are each one's own.
struct Program
{
    const char* name;
    // Full path, worked out by besideTest during static initialisation, before any test case runs.
    std::wstring file;
    // The three expected strings are UTF-8, because the resource text passes through utf8 before
    // it is compared.
    std::string description;
    std::string internalName;
    std::string originalFilename;
};

const Program programs[] {
    { "Quomira100.exe", besideTest(QUOMIRA_PROGRAM_FROM_TEST), QUOMIRA_FILE_DESCRIPTION,
        QUOMIRA_INTERNAL_NAME, QUOMIRA_ORIGINAL_FILENAME },
    { "quomira.exe", besideTest(QUOMIRA_CLI_FROM_TEST), "Quomira100 command line", "quomira",
        "quomira.exe" },
};

std::string utf8(const wchar_t* text)
{
    // A length of -1 makes the system read up to the terminator and count it too: "None" gives a
    // size of 5.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    // Drops the terminator that was counted above, so 5 becomes 4. Left in, it would make each
    // comparison with an expected string fail.
    result.resize(size - 1);
    return result;
}

// The whole version resource of the file.
std::vector<char> versionInfo(const std::wstring& file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    // Zero means that the file could not be read or has no version resource. The test case stops
    // here instead of querying an empty buffer.
    REQUIRE(size > 0);
    std::vector<char> data(size);
    REQUIRE(GetFileVersionInfoW(file.c_str(), 0, size, data.data()));
    // VerQueryValueW hands back pointers into this buffer, so callers must keep the vector alive
    // while they read through them.
    return data;
}

} // namespace

TEST_CASE("fixed version information")
{
    for (const Program& program : programs) {
        INFO(std::string(program.name));
        const std::vector<char> data = versionInfo(program.file);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // A lone backslash asks for the root block, the fixed information. The pointer received
        // refers to memory inside data and is not freed separately.
        REQUIRE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        // Checked before any field is read, so that the structure is known to fit in the block.
        REQUIRE(length >= sizeof(VS_FIXEDFILEINFO));
        CHECK(fixed->dwSignature == 0xFEEF04BD);
        // The project's version: major and minor in the high word (1.0 is
        // 0x00010000), revision and build in the low.
        const DWORD high = (DWORD { QUOMIRA_VERSION_MAJOR } << 16) | QUOMIRA_VERSION_MINOR;
        // Packed the same way as the high word: revision 2 and build 3 would give 0x00020003. Each
        // part has to fit in 16 bits, or it would spill into its neighbour.
        const DWORD low = (DWORD { QUOMIRA_VERSION_REVISION } << 16) | QUOMIRA_VERSION_BUILD;
        CHECK(fixed->dwFileVersionMS == high);
        CHECK(fixed->dwFileVersionLS == low);
        CHECK(fixed->dwProductVersionMS == high);
        CHECK(fixed->dwProductVersionLS == low);
        CHECK(fixed->dwFileOS == VOS__WINDOWS32);
        // The literal pins the stored number itself, next to the named constant above.
        CHECK(fixed->dwFileOS == 4);
        CHECK(fixed->dwFileType == VFT_APP);
        CHECK(fixed->dwFileType == 1);
    }
}

TEST_CASE("one string table, US English in Unicode")
{
    for (const Program& program : programs) {
        INFO(std::string(program.name));
        const std::vector<char> data = versionInfo(program.file);
        WORD* translation = nullptr;
        UINT length = 0;
        REQUIRE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
            reinterpret_cast<void**>(&translation), &length));
        // The block is an array of pairs, a language and a code page. A length of exactly one
        // pair, 4 bytes, proves that no second translation is declared.
        REQUIRE(length == 2 * sizeof(WORD));
        CHECK(translation[0] == 0x0409);
        // 1200 is the code page of UTF-16. In hexadecimal it is 04B0, the second half of the table
        // name 040904B0 that the next test case looks up.
        CHECK(translation[1] == 1200);
    }
}

TEST_CASE("every entry of the string table")
{
    for (const Program& program : programs) {
        INFO(std::string(program.name));
        // Built anew for each program, since the description and the two names differ. The display
        // version is joined to its neighbours by literal concatenation, so that macro must be a
        // string literal.
        const struct
        {
            const wchar_t* key;
            std::string text;
        } entries[] {
            { L"Comments", "Quomira " QUOMIRA_DISPLAY_VERSION " (10_02_00)" },
            { L"CompanyName", "None" },
            { L"FileDescription", program.description },
            { L"LegalCopyright", QUOMIRA_LEGAL_COPYRIGHT },
            { L"LegalTrademarks", "none" },
            { L"ProductName", "Quomira " QUOMIRA_DISPLAY_VERSION },
            { L"FileVersion", QUOMIRA_DISPLAY_VERSION },
            { L"ProductVersion", QUOMIRA_DISPLAY_VERSION },
            { L"InternalName", program.internalName },
            { L"OriginalFilename", program.originalFilename },
        };
        const std::vector<char> data = versionInfo(program.file);
        for (const auto& entry : entries) {
            INFO(utf8(entry.key));
            wchar_t* text = nullptr;
            UINT length = 0;
            // The table is named by language and code page in hexadecimal, 0409 then 04B0. A table
            // under another translation would not be found.
            const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.key;
            REQUIRE(VerQueryValueW(
                data.data(), path.c_str(), reinterpret_cast<void**>(&text), &length));
            CHECK(utf8(text) == entry.text);
        }
    }
    // The window's description is the one of old; the command line's says
    // what it is.
    CHECK(std::string(QUOMIRA_FILE_DESCRIPTION) == "Calculates Quomira of 1-100years");
    // The notice is the author's own: some text, not a placeholder.
    CHECK(std::strlen(QUOMIRA_LEGAL_COPYRIGHT) > std::strlen("Copyright"));
}

TEST_CASE("an application manifest for the systems the window names")
{
    for (const Program& program : programs) {
        INFO(std::string(program.name));
        // Loaded as data, the program is mapped without running its code, and the handle serves
        // for reading resources.
        const HMODULE module = LoadLibraryExW(program.file.c_str(), nullptr,
            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        REQUIRE(module);
        // Type 24 is RT_MANIFEST, and 1 is the identifier under which an executable's own manifest
        // is stored.
        const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        REQUIRE(found);
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        REQUIRE(bytes);
        // Resource bytes carry no terminator, so the length comes from SizeofResource. The search
        // below matches exact text, so even different spacing inside the element would fail it.
        const std::string manifest(bytes, SizeofResource(module, found));
        // Windows 10 and 11.
        CHECK(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>")
            != std::string::npos);
        FreeLibrary(module);
    }
}

TEST_CASE("the icon: one 48 x 48 image in 256 colours")
{
    for (const Program& program : programs) {
        INFO(std::string(program.name));
        const HMODULE module = LoadLibraryExW(program.file.c_str(), nullptr,
            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        REQUIRE(module);
        std::vector<std::wstring> groups;
        // The callback captures nothing, as a plain function pointer is needed, so the vector
        // travels through the LONG_PTR argument.
        EnumResourceNamesW(
            module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
                auto& names = *reinterpret_cast<std::vector<std::wstring>*>(found);
                // A resource name may be a small integer in place of a pointer and must not be
                // dereferenced then. Such a name is stored as text, 1 becoming "#1".
                names.push_back(IS_INTRESOURCE(name)
                        ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                        : std::wstring(name));
                // TRUE continues the enumeration, so a second group would be counted and fail the
                // check below.
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&groups));
        REQUIRE(groups.size() == 1);

#pragma pack(push, 2)
        // The stored entry is 14 bytes long and the first starts at offset 6. Default alignment
        // would pad these to 16 and 8, and the fields would be read from the wrong places.
        struct GroupEntry
        {
            BYTE width, height, colourCount, reserved;
            WORD planes, bitCount;
            DWORD bytes;
            WORD id;
        };
        struct Group
        {
            WORD reserved, type, count;
            GroupEntry entries[1];
        };
#pragma pack(pop)
        // Undoes the callback's encoding: "#1" loses its first character and becomes the integer
        // identifier 1 again.
        const HRSRC found = FindResourceW(module,
            groups[0][0] == L'#' ? MAKEINTRESOURCEW(std::stoi(groups[0].substr(1)))
                                 : groups[0].c_str(),
            MAKEINTRESOURCEW(14));
        REQUIRE(found);
        const auto* group = static_cast<const Group*>(LockResource(LoadResource(module, found)));
        REQUIRE(group);
        CHECK(group->type == 1);
        // Must hold before entries[0] is read, as an empty group has no entry behind its header.
        REQUIRE(group->count == 1);
        CHECK(group->entries[0].width == 48);
        CHECK(group->entries[0].height == 48);
        CHECK(group->entries[0].bitCount == 8);

        // The image itself is there and is a 48 x 48 bitmap of 8 bits a pixel
        // (its height counts the mask too).
        const HRSRC image = FindResourceW(
            module, MAKEINTRESOURCEW(group->entries[0].id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        REQUIRE(image);
        // The directory entry and the image resource each record the size, and the two must agree.
        CHECK(SizeofResource(module, image) == group->entries[0].bytes);
        const auto* header =
            static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)));
        REQUIRE(header);
        CHECK(header->biWidth == 48);
        CHECK(header->biHeight == 96);
        CHECK(header->biBitCount == 8);
        // Released last, because group and header point into the mapped module.
        FreeLibrary(module);
    }
}

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms grow with the user's message font, as dialog units do with a
// dialog's: their places scale with its size against the described one, and
// the captions are drawn in it, made smaller only where one still does not
// fit. The About picture is drawn at the DPI's size.
#include "app/form1_layout.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/image.h"
#include "tests/win32/fixture.h"

#include <cmath>
#include <cstdlib>
#include <vector>

TEST_SUITE_BEGIN("font scale");

namespace {

// The system's message font at `points` while it lives, then as it was.
class MessageFont
{
public:
    explicit MessageFont(int points)
    {
        saved_.cbSize = sizeof saved_;
        REQUIRE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0));
        NONCLIENTMETRICSW metrics = saved_;
        metrics.lfMessageFont.lfHeight = -MulDiv(points, runtime::win32::systemDpi(), 72);
        REQUIRE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    }
    ~MessageFont() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_, 0); }
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

private:
    NONCLIENTMETRICSW saved_ {};
};

struct Seen
{
    int message = 0; // the message font's height, in pixels
    int font = 0; // the captions' font height, in pixels
    RECT client {};
    std::vector<RECT> places; // in the order of form1::form.controls
    std::vector<std::string> cut; // the captions that do not fit their boxes
};

Seen form1At(int points)
{
    MessageFont font(points);
    Fixture fixture;
    Seen seen;
    HFONT captions =
        reinterpret_cast<HFONT>(SendMessageW(fixture.control("Label1"), WM_GETFONT, 0, 0));
    LOGFONTW face {};
    GetObjectW(captions, sizeof face, &face);
    seen.font = std::abs(face.lfHeight);
    seen.message = std::abs(runtime::win32::messageFont(expectedDpi()).lfHeight);
    GetClientRect(fixture.hwnd(), &seen.client);
    for (const runtime::ControlDef& def : form1::form.controls) {
        HWND control = fixture.control(def.name);
        seen.places.push_back(placeInParent(control));
        if (def.kind != runtime::ControlKind::Label)
            continue;
        const std::wstring caption = runtime::toWide(runtime::captionText(def.caption));
        HDC dc = GetDC(control);
        const HGDIOBJ old = SelectObject(dc, captions);
        RECT box;
        GetClientRect(control, &box);
        RECT needed { 0, 0, box.right, 0 };
        DrawTextW(dc, caption.c_str(), -1, &needed,
            DT_CALCRECT | DT_NOPREFIX | (def.wraps ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        if (needed.bottom > box.bottom || (!def.wraps && needed.right > box.right))
            seen.cut.push_back(std::string(def.name));
    }
    return seen;
}

// `size` at 9 points, grown as a font of `from` pixels to one of `to`.
int grown(long size, int from, int to)
{
    return static_cast<int>(std::lround(size * to / double(from)));
}

} // namespace

TEST_CASE("a larger message font enlarges Form1's captions and places with it")
{
    const int dpi = expectedDpi();
    const Seen nine = form1At(9);
    const Seen sixteen = form1At(16);
    CAPTURE(nine.message);
    CAPTURE(nine.font);
    CAPTURE(sixteen.message);
    CAPTURE(sixteen.font);
    REQUIRE(sixteen.message > nine.message);
    const auto grewWith = [&](long at16, long at9) {
        return std::abs(at16 - grown(at9, nine.message, sixteen.message)) <= 2;
    };
    // At 9 points, the described font, the places are as described.
    CHECK(nine.client == clientRect(form1::form, dpi));
    // Every place scaled as the message font (to a pixel or two, for the
    // rounding of each).
    CHECK(grewWith(sixteen.client.right, nine.client.right));
    CHECK(grewWith(sixteen.client.bottom, nine.client.bottom));
    for (std::size_t index = 0; index < nine.places.size(); ++index) {
        CAPTURE(std::string(form1::form.controls[index].name));
        const RECT& before = nine.places[index];
        const RECT& after = sixteen.places[index];
        CHECK(grewWith(after.left, before.left));
        CHECK(grewWith(after.top, before.top));
        CHECK(grewWith(after.right, before.right));
        CHECK(grewWith(after.bottom, before.bottom));
    }
    // The captions drawn larger, as much larger as the font: the boxes grew
    // with it, so none is made smaller to fit than at 9 points, and all fit.
    CHECK(sixteen.font > nine.font);
    CHECK(sixteen.font + 1 >= grown(nine.font, nine.message, sixteen.message));
    CHECK(sixteen.cut.empty());
    CHECK(nine.cut.empty());
}

TEST_CASE("a picture is drawn at the DPI's size, from the top left corner of its box")
{
    // A 10 x 10 picture of one colour, in a box larger than it at every DPI.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 60, 60);
    HBITMAP picture = CreateCompatibleBitmap(screen, 10, 10);
    ReleaseDC(nullptr, screen);
    {
        HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(source, picture);
        const RECT all { 0, 0, 10, 10 };
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(source, &all, red);
        DeleteObject(red);
        SelectObject(source, old);
        DeleteDC(source);
    }
    const HGDIOBJ old = SelectObject(dc, canvas);
    for (const int dpi : { 96, 144, 192 }) {
        CAPTURE(dpi);
        const RECT box { 5, 5, 55, 55 };
        runtime::win32::drawPicture(dc, box, picture, dpi);
        const int size = 10 * dpi / 96;
        const auto red = [&](int x, int y) { return GetPixel(dc, x, y) == RGB(255, 0, 0); };
        CHECK(red(5, 5));
        CHECK(red(5 + size - 1, 5 + size - 1));
        CHECK_FALSE(red(5 + size, 5 + size / 2));
        CHECK_FALSE(red(5 + size / 2, 5 + size));
    }
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteObject(canvas);
    DeleteDC(dc);
}

TEST_SUITE_END();

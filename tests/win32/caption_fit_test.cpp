// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions that do not fit their controls make a form's font smaller, down
// to the smallest size.
#include "runtime/win32/dpi.h"
#include "tests/win32/fixture.h"

#include <cmath>

// Builds a one-control form for each row of a table and compares the height of the font the
// control ends up with against heights worked out separately. The form window picks the font as it
// is made; the test then reads it back from the control and measures the caption itself through
// GDI. Measuring and picking share the rule in runtime::captionFits, so the test checks the search
// for a size, not that rule.
TEST_SUITE_BEGIN("caption fit");

namespace {

// The sign of lfHeight only tells character height (negative) from cell height (positive), so it
// is dropped. The zeroed face makes a null font give 0, which matches no expected height.
int heightOf(HFONT font)
{
    LOGFONTW face {};
    GetObjectW(font, sizeof face, &face);
    return std::abs(face.lfHeight);
}

// Whether `caption` fits a control of `kind` and `box` pixels when drawn in
// a font of that height.
bool fitsAt(HWND window, const LOGFONTW& face, int height, runtime::ControlKind kind,
    const std::wstring& caption, const RECT& box, int dpi)
{
    LOGFONTW sized = face;
    // Negative asks for a character height, the same measure heightOf returns for the message
    // font.
    sized.lfHeight = -height;
    HFONT font = CreateFontIndirectW(&sized);
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT needed { 0, 0, box.right - box.left, 0 };
    // DT_CALCRECT draws nothing and sets the right and bottom edges of the rectangle; as it starts
    // at 0, 0, these are the text's width and height.
    DrawTextW(dc, caption.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    // A font still selected into a device context must not be deleted, so the old one goes back
    // first.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    DeleteObject(font);
    return runtime::captionFits(
        kind, { needed.right, needed.bottom }, { box.right - box.left, box.bottom - box.top }, dpi);
}

} // namespace

TEST_CASE("a caption too wide for its control makes the form's font smaller until it fits")
{
    enum class Expect { MessageFont, Shrunk, Smallest };
    struct Row
    {
        std::string name;
        runtime::ControlKind kind;
        int width; // twips
        std::string caption;
        Expect expect;
    };
    using runtime::ControlKind;
    // At 96 DPI a pixel is 15 twips, so the widths 3000 and 300 come to 200 and 20 pixels.
    const Row rows[] = {
        { "a caption that fits keeps the message font", ControlKind::CommandButton, 3000,
            "Calculate Quomira", Expect::MessageFont },
        { "a button a little too narrow", ControlKind::CommandButton, 1300, "Calculate Quomira",
            Expect::Shrunk },
        { "a label a little too narrow", ControlKind::Label, 1250, "# of Years (1-100)",
            Expect::Shrunk },
        { "a button far too narrow: the smallest size", ControlKind::CommandButton, 300,
            "Calculate Quomira", Expect::Smallest },
    };
    runtime::win32::startThread();
    runtime::win32::ToolkitMessageBoxes boxes("Tight");
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const runtime::ControlDef controls[] = { { .name = "Tight",
            .kind = row.kind,
            .place = { 120, 120, row.width, 375 },
            .tabIndex = 0,
            .caption = row.caption } };
        const runtime::FormDef form { .name = "Tight",
            .caption = "Tight",
            .clientWidth = 4000,
            .clientHeight = 1000,
            .controls = controls };
        // A button's command needs its handler.
        runtime::FormEvents events;
        if (row.kind == ControlKind::CommandButton)
            events.commands.push_back({ "Tight", [] {} });
        runtime::win32::FormWindow window(form, std::move(events), boxes);
        HWND control = window.control("Tight");
        const int dpi = runtime::win32::dpiOf(control);
        const LOGFONTW face = runtime::win32::messageFont(dpi);
        const int message = std::abs(face.lfHeight);
        // A point is 1/72 inch: at 96 DPI, 7 points would be 9.33 pixels, rounded to 9.
        const int smallest =
            static_cast<int>(std::lround(runtime::smallestCaptionPoints * dpi / 72));
        const int height =
            heightOf(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const RECT box = placeInParent(control);
        const std::wstring caption = runtime::toWide(row.caption);
        CAPTURE(message);
        CAPTURE(height);
        switch (row.expect) {
        case Expect::MessageFont:
            CHECK(height == message);
            break;
        case Expect::Shrunk:
            // The largest size at which it fits, and above the smallest.
            CHECK(height < message);
            CHECK(height > smallest);
            CHECK(fitsAt(control, face, height, row.kind, caption, box, dpi));
            // One pixel more must fail: a font of 10 passes only if 10 fits and 11 does not.
            CHECK_FALSE(fitsAt(control, face, height + 1, row.kind, caption, box, dpi));
            break;
        case Expect::Smallest:
            CHECK(height == smallest);
            // Still too wide here, which shows that the limit ended the shrinking, not a fit.
            CHECK_FALSE(fitsAt(control, face, height, row.kind, caption, box, dpi));
            break;
        }
    }
}

TEST_SUITE_END();

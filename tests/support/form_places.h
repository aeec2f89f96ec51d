// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <string_view>

// Where every front end must put a form's windows, in pixels at a DPI, read
// from the form's description: each tabled place and size in twips turned
// into pixels on its own by runtime::twipsToPixels, which its own test pins.
namespace form_places {

struct Size
{
    int width = 0;
    int height = 0;
};

constexpr runtime::PixelRect pixels(const runtime::TwipsRect& twips, int dpi = 96)
{
    return { runtime::twipsToPixels(twips.left, dpi), runtime::twipsToPixels(twips.top, dpi),
        runtime::twipsToPixels(twips.width, dpi), runtime::twipsToPixels(twips.height, dpi) };
}

// The control named `name` of `form`, which must have it.
inline runtime::PixelRect place(const runtime::FormDef& form, std::string_view name, int dpi = 96)
{
    return pixels(runtime::controlNamed(form, name).place, dpi);
}

constexpr Size clientSize(const runtime::FormDef& form, int dpi = 96)
{
    return { runtime::twipsToPixels(form.clientWidth, dpi),
        runtime::twipsToPixels(form.clientHeight, dpi) };
}

// The client area on the screen of a form placed by its description.
inline runtime::PixelRect clientArea(const runtime::FormDef& form, int dpi = 96)
{
    const Size size = clientSize(form, dpi);
    return { runtime::twipsToPixels(form.clientOrigin.value().x, dpi),
        runtime::twipsToPixels(form.clientOrigin.value().y, dpi), size.width, size.height };
}

} // namespace form_places

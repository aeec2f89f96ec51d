// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <string>
#include <vector>

// A form's markup, written into the page when it is built, so that the page
// shows its forms before any script runs; the runtime then takes each over
// by its name. Every element is named by its control's name.
namespace runtime::web {

struct MarkupOptions
{
    // Shown at once, the focus on its first control in tab order; the
    // others stay hidden until the program shows them.
    bool shown = false;
    // The page's own title follows the form's caption.
    bool documentTitle = false;
};

// The form's section: its title bar (with a close button on a dialog), its
// menu bar, and its controls in their reading order (readingOrder), which a
// browser's Tab and a screen reader follow, the focus moving on out of the
// form after the last control of its tab order.
std::string formMarkup(const FormDef& form, MarkupOptions options);

// The places and sizes of the form, of its controls and its lines, as style
// rules giving the description's pixels (twips at 96 DPI) as unitless custom
// properties (--left, --top, --width, --height); the page's style sheet makes
// them lengths that grow with the text as the user's settings draw it.
std::string formPlaces(const FormDef& form);

// The names by which the page's script knows the kinds of controls.
inline const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextBox:
        return "textBox";
    case ControlKind::Label:
        return "label";
    case ControlKind::PictureBox:
        return "pictureBox";
    case ControlKind::CommandButton:
        return "commandButton";
    case ControlKind::Image:
        return "image";
    }
    return "";
}

// Text for the page's markup, its &, <, > and " written as references.
std::string htmlText(std::string_view text);

} // namespace runtime::web

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/form_layout.h"

#include <string_view>
#include <vector>

// The rules that decide how every form behaves, whatever draws it: which
// commands it has, what a key does. Each toolkit only carries them out.
namespace runtime {

// The names of the commands a form describes: its buttons, then its menu
// items, in stored order.
std::vector<std::string_view> describedCommands(const FormDef& form);

// Checks a form's events against its description: FormError, naming the form
// and the command, when a described command has no handler, a handler names
// no described command, or a command is bound twice.
void checkEvents(const FormDef& form, const FormEvents& events);

// The controls in the order a page sets them down, which is the order a
// browser's Tab and a screen reader's reading follow: first the controls Tab
// never reaches (pictures, texts of their own, captions of such controls), by
// their place on the screen (by rows from the top, each row from the left);
// then each control of the tab order, its caption just before it. So Tab
// leaves the form after the same control in the page as in keyAction.
std::vector<const ControlDef*> readingOrder(const FormDef& form);

// A key as the forms see it. `character` is the key's letter or digit, in
// lower case, for Key::Character.
enum class Key { Tab, Enter, Escape, Space, F10, Character, Other };

struct KeyPress
{
    Key key = Key::Other;
    bool shift = false;
    bool alt = false;
    bool control = false;
    char character = 0;
};

// What a key does in a form.
struct KeyAction
{
    enum Kind {
        Pass, // not the form's: the control or the platform takes it as usual
        Nothing, // the form takes it and nothing happens
        Press, // presses the button `control`, as a click does
        Focus, // moves the focus to `control`
        OpenMenu, // puts the keyboard in the menu bar, on its first item
    };
    Kind kind = Pass;
    std::string_view control = {};
    // A press by an access key first moves the focus to the button, as a
    // click does.
    bool focusFirst = false;
    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// Whether Tab at the last control (Shift+Tab at the first) goes round the
// form, as in a window, or moves on out of it, as in a page.
enum class TabEnds { WrapAround, LeaveForm };

// The rule of the keyboard in every form, with the focus on the control
// `focused` ("" when no control of the form has it):
// - Tab and Shift+Tab move through the controls in tab order;
// - Enter presses the focused push button; elsewhere the form's default
//   button, and nothing in a form without one (Enter in a field presses
//   nothing there);
// - Escape presses the cancel button; nothing in a form without one;
// - Space is the focused control's own (a button presses on its release);
// - Alt and a letter move the focus to the button whose caption has that
//   access key and press it;
// - F10 opens the menu bar of a form that has one.
KeyAction keyAction(const FormDef& form, KeyPress key, std::string_view focused,
    TabEnds ends = TabEnds::WrapAround);

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/keys.h"

namespace runtime::win32 {

// Turns a key-down message into the forms' own key: a few named keys, or a letter or digit as a
// character, with the state of the modifiers. Other keys leave `key.key` as `KeyPress` sets it up.
KeyPress toKeyPress(const MSG& message)
{
    KeyPress key;
    const auto virtualKey = static_cast<UINT>(message.wParam);
    switch (virtualKey) {
    case VK_TAB:
        key.key = Key::Tab;
        break;
    case VK_RETURN:
        key.key = Key::Enter;
        break;
    case VK_ESCAPE:
        key.key = Key::Escape;
        break;
    case VK_SPACE:
        key.key = Key::Space;
        break;
    case VK_F10:
        key.key = Key::F10;
        break;
    default:
        // Virtual-key codes of letters are their capitals whatever Shift is, so 'Q' gives 'q';
        // digits stay as they are.
        if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
            key.key = Key::Character;
            key.character = static_cast<char>(
                virtualKey >= 'A' && virtualKey <= 'Z' ? virtualKey - 'A' + 'a' : virtualKey);
        }
        break;
    }
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.control = GetKeyState(VK_CONTROL) < 0;
    // The context code: Alt is held.
    key.alt = (message.lParam & (1L << 29)) != 0;
    return key;
}

} // namespace runtime::win32

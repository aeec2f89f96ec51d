// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/keys.h"

#include <QKeyEvent>

namespace runtime::qt {

// A key that matches no branch leaves press.key at its default, with the modifiers still filled
// in.
KeyPress toKeyPress(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Control and Meta both count as control.
    KeyPress press { .shift = bool(modifiers & Qt::ShiftModifier),
        .alt = bool(modifiers & Qt::AltModifier),
        .control = bool(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) };
    const int key = event.key();
    if (key == Qt::Key_Tab) {
        press.key = Key::Tab;
    } else if (key == Qt::Key_Backtab) {
        // Qt reports Shift+Tab as a key of its own, so shift is set here even if the event's
        // modifiers lack it.
        press.key = Key::Tab;
        press.shift = true;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        press.key = Key::Enter;
    } else if (key == Qt::Key_Escape) {
        press.key = Key::Escape;
    } else if (key == Qt::Key_Space) {
        press.key = Key::Space;
    } else if (key == Qt::Key_F10) {
        press.key = Key::F10;
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        press.key = Key::Character;
        // Qt gives a letter the same key code in either case, so Key_C yields 'a' + 2 = 'c' and
        // only press.shift tells a capital.
        press.character = static_cast<char>('a' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        press.key = Key::Character;
        press.character = static_cast<char>('0' + (key - Qt::Key_0));
    }
    return press;
}

} // namespace runtime::qt

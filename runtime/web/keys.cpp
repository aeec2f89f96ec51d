// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/keys.h"

#include <cctype>
#include <string>

namespace runtime::web {

KeyPress toKeyPress(const emscripten::val& event)
{
    KeyPress press;
    press.shift = event["shift"].as<bool>();
    press.alt = event["alt"].as<bool>();
    press.control = event["control"].as<bool>();
    const std::string key = event["key"].as<std::string>();
    if (key == "Tab")
        press.key = Key::Tab;
    else if (key == "Enter")
        press.key = Key::Enter;
    else if (key == "Escape")
        press.key = Key::Escape;
    else if (key == " ")
        press.key = Key::Space;
    else if (key == "F10")
        press.key = Key::F10;
    // The letter or digit the key types in the user's layout, as the desktop
    // matches access keys: event.key, not the key's place (event.code),
    // which names the letter of that place on a US keyboard.
    else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        press.key = Key::Character;
        press.character = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    }
    return press;
}

} // namespace runtime::web

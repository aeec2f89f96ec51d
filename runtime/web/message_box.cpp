// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/message_box.h"

#include "runtime/forms/form_base.h"

#include <emscripten/val.h>

using emscripten::val;

namespace runtime::web {

// Passes the page's script the texts and any owner's name, then suspends until its promise
// settles. The program's title stands in only when none is given; buttons is ignored and the
// answer is Ok.
int ToolkitMessageBoxes::show(std::string_view prompt, int /*buttons*/,
    std::optional<std::string_view> title, FormBase* owner)
{
    val box = val::object();
    box.set("title", std::string(title.value_or(appTitle_)));
    box.set("prompt", std::string(prompt));
    if (owner)
        box.set("owner", std::string(owner->description().name));
    val::global("webForms")["boxes"].call<val>("show", box).await();
    return Ok;
}

} // namespace runtime::web

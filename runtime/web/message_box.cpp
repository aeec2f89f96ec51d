// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/web/message_box.h"

#include <emscripten.h>

namespace runtime::web {

namespace {

// clang-format off
EM_ASYNC_JS(void, showMessageBox, (const char* title, const char* prompt), {
    await webForms.messageBox(UTF8ToString(title), UTF8ToString(prompt));
});
// clang-format on

} // namespace

int DialogMessageBoxes::msgBox(
    std::string_view prompt, int /*buttons*/, std::optional<std::string_view> title)
{
    const std::string titleText(title.value_or(appTitle_));
    showMessageBox(titleText.c_str(), std::string(prompt).c_str());
    return Ok;
}

} // namespace runtime::web

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/message_box.h"

#include "runtime/win32/text.h"

#include <windows.h>

namespace runtime::win32 {

int SystemMessageBoxes::msgBox(
    std::string_view prompt, int /*buttons*/, std::optional<std::string_view> title)
{
    // Only the OK-only box is ever asked for. Without an owner, a task-modal
    // box disables every window of this thread until it is closed.
    MessageBoxW(nullptr, toWide(prompt).c_str(), toWide(title ? *title : applicationTitle_).c_str(),
        MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
    return Ok;
}

} // namespace runtime::win32

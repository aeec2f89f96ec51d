// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/lang/error.h"

#include <string>
#include <string_view>

namespace runtime {

// The prompt with which an untrapped run-time error is reported.
std::string untrappedErrorPrompt(const RuntimeError& error);

// Runs one event handler. A run-time error that the handler does not trap
// ends that handler only: it is reported in one message box under the
// application title (`boxes.msgBox(prompt)`, the form core's MessageBoxes),
// and the program goes on with everything as it stands.
template <typename Boxes, typename Handler> void runEventHandler(Boxes& boxes, Handler&& handler)
{
    try {
        handler();
    } catch (const RuntimeError& error) {
        boxes.msgBox(untrappedErrorPrompt(error));
    }
}

} // namespace runtime

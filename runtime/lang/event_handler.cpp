// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/lang/event_handler.h"

namespace runtime {

std::string untrappedErrorPrompt(const RuntimeError& error)
{
    return "Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.description();
}

} // namespace runtime

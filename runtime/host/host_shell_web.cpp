// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_shell.h"

#include "runtime/lang/error.h"

namespace runtime {

// A page starts no program and sees no file.
void HostShell::startProgram(std::string_view, int)
{
    throw RuntimeError(RuntimeError::FileNotFound);
}

std::string HostShell::dir(std::string_view) { return {}; }

} // namespace runtime

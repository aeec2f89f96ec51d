// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/lost_output.h"

#include <cerrno>
#include <windows.h>

namespace cli {

bool readerGone(int error)
{
    // The C library turns ERROR_NO_DATA, a pipe whose reader has closed it,
    // into EINVAL; the system's own error is still the write's.
    const DWORD system = GetLastError();
    return error == EPIPE || system == ERROR_NO_DATA || system == ERROR_BROKEN_PIPE;
}

} // namespace cli

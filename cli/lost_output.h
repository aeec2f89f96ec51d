// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// Writes all of `text` to `stream` and flushes it. Empty where it went,
// else what happened to it in this program's words ("the disk is full",
// "the reader has gone"...), read from errno and, on Windows, from the
// system's own error.
std::string lostWrite(std::FILE* stream, std::string_view text);

// Whether the system's last error of a failed write says that the reading
// end of a pipe was closed: errno's EPIPE, and on Windows its own
// ERROR_NO_DATA and ERROR_BROKEN_PIPE, which its C library reports as
// EINVAL and EPIPE.
bool readerGone(int error);

} // namespace cli

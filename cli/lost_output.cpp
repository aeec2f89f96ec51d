// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/lost_output.h"

#include <cerrno>
#include <cstring>

namespace cli {

namespace {

std::string why(int error)
{
    // Asked before the switch because the codes that mean this differ by platform.
    if (readerGone(error))
        return "the reader has gone";
    switch (error) {
    case ENOSPC:
        return "the disk is full";
    case EBADF:
        return "it is closed";
#ifdef EDQUOT
    case EDQUOT:
        return "the disk quota is used up";
#endif
    case EFBIG:
        return "the file would grow too large";
    case EIO:
        return "the device failed";
    // The write failed without setting errno, which lostWrite had cleared.
    case 0:
        return "the write failed";
    default:
        return std::strerror(error);
    }
}

} // namespace

std::string lostWrite(std::FILE* stream, std::string_view text)
{
    if (text.empty())
        return {};
    // Cleared so that an earlier call's error is not reported as this one's.
    errno = 0;
    // The flush matters: fwrite may only fill the buffer, and a full disk then shows up here.
    if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0)
        return {};
    return why(errno);
}

#ifndef _WIN32
bool readerGone(int error) { return error == EPIPE; }
#endif

} // namespace cli

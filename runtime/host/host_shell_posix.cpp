// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/host_shell.h"

#include "runtime/lang/error.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace runtime {

namespace {

// Whether the path names one file by itself, without the working folder: it
// begins with "/". The system reads a path only up to its first zero, so a
// path holding one would be tested as one file and used as another; it
// names none.
bool isWholeAbsolutePath(std::string_view path)
{
    return path.starts_with('/') && path.find('\0') == std::string_view::npos;
}

} // namespace

void HostShell::startProgram(std::string_view path, int /*windowStyle*/)
{
    // "\\" is an ordinary character of a file name here: the path is used
    // exactly as given, never rewritten into another one.
    const std::string program(path);
    if (!isWholeAbsolutePath(program))
        throw RuntimeError(RuntimeError::InvalidCall);

    // The path is the program itself: no shell, no splitting into arguments,
    // no search. Its own session keeps it running on when this program ends.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error == ENOENT || error == ENOTDIR)
        throw RuntimeError(RuntimeError::FileNotFound);
    if (error != 0)
        throw RuntimeError(RuntimeError::InvalidCall);

    // The program runs on by itself; only its exit status is collected.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string HostShell::dir(std::string_view path)
{
    const std::string file(path);
    struct stat info
    {
    };
    if (!isWholeAbsolutePath(file) || stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

} // namespace runtime

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace testsupport {

// Where the child's standard output goes.
enum class Output {
    Pipe, // read back into ProcessResult::out
    Closed, // no descriptor 1 at all
    // Descriptor 1 open for reading only: every write fails with EBADF, as
    // on a closed one, and no library loaded into the child can take it.
    ReadOnly,
    File, // ProcessOptions::outputFile, opened for writing
    // A pipe whose reading end is closed before the child starts: the reader
    // has gone, as when `quomira ... | head` has read its fill.
    ReaderGone,
};

struct ProcessOptions
{
    std::string input; // written to the child's standard input, which then ends
    Output output = Output::Pipe;
    std::string outputFile;
    // Where the child's standard error goes: read back into
    // ProcessResult::err (Pipe), nowhere (Closed) or into `errorFile` (File).
    Output error = Output::Pipe;
    std::string errorFile = {};
    // The child starts with SIGPIPE ignored, as under a parent that ignores
    // it, rather than with its default action (POSIX only).
    bool sigpipeIgnored = false;
};

struct ProcessResult
{
    std::string out;
    std::string err;
    int status = -1; // the exit status
    int signal = 0; // the signal that ended the child, where one did (POSIX)
};

// Runs `program` (a path, not searched for) with `arguments`, each passed as
// one argument exactly, and waits for it to end. Standard input, output and
// error are pipes that are served together, so a child that fills one while
// the other is unread does not stall. Throws std::runtime_error when the
// program cannot be started; a child ended by a signal has it in `signal`.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
    const ProcessOptions& options = {});

#ifdef _WIN32
// The same with the program and its arguments in UTF-16 as they are, also
// where they form no text (an unpaired surrogate). The UTF-8 form above
// refuses a text that is not UTF-8.
ProcessResult runProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
    const ProcessOptions& options = {});

// Under Wine, the figures that explain a process that could not be made
// (Wine then fails with error 1359 or 8): the process limits of the cgroup
// and of the user, and how many ended processes of this test (its children
// and its process group's) are not yet reaped. Empty on Windows.
//
// Under Wine, runProcess also starts a program again, twice at most, where
// Wine itself failed to make its process (error 1359, before any of its code
// ran), saying so on standard error and in the log of tools/wine-env; and it
// moves Wine's own error lines out of the child's standard error into that
// log.
std::string wineProcessLimits();

// CreateProcessW for a test that starts a process itself (no security
// attributes, environment or folder of its own), with the same second and
// third try as runProcess where Wine itself failed to make the process.
// False, with GetLastError() set, where the start failed.
bool startProcess(const wchar_t* program, std::wstring& commandLine, bool inheritHandles,
    DWORD flags, STARTUPINFOW& startup, PROCESS_INFORMATION& started);
#endif

} // namespace testsupport

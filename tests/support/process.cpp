// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/process.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32

#include "runtime/host/wide_text_win.h"

#include <system_error>
#include <thread>
#include <windows.h>

namespace testsupport {

namespace {

// A process start that Wine itself failed is made at most this often.
constexpr int maxStartAttempts = 3;

// `error` is the system's last error, read by the caller in a statement of
// its own, before anything (building the message included) could change it.
[[noreturn]] void fail(DWORD error, const std::string& what)
{
    throw std::runtime_error(what + " (error " + std::to_string(error) + ")");
}

// Throws for text that has no exact wide form, so that a test never runs with an argument other
// than the one it wrote.
std::wstring widen(const std::string& text)
{
    auto wide = runtime::exactWide(text);
    if (!wide)
        throw std::invalid_argument("not UTF-8: " + text);
    return std::move(*wide);
}

// One argument as the C runtime's command-line splitter reads it back: in
// quotes, with each run of backslashes doubled where a quote follows it.
std::wstring quoted(const std::wstring& argument)
{
    // Backslashes alone need no quotes, since the splitter takes them literally unless a quote
    // follows. An empty argument does need them, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1: the doubled ones read back as n, the last
        // one makes the quote literal. So a\"b is written with three backslashes before its quote.
        // Before other characters the run is written unchanged.
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    out += L'"';
    return out;
}

// Owns one handle and closes it once, hence no copies. Both null and INVALID_HANDLE_VALUE count as
// nothing to close, as CreateFileW reports failure with the latter.
class Handle
{
public:
    Handle() = default;
    explicit Handle(HANDLE handle)
        : handle_(handle)
    {
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    HANDLE get() const { return handle_; }
    // For calls that fill in a handle. It does not close one already held, so use it only on an
    // empty Handle.
    HANDLE* out() { return &handle_; }
    void reset()
    {
        if (handle_ && handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// A pipe whose child end is inherited and whose parent end is not.
void makePipe(Handle& read, Handle& write, bool childReads)
{
    // Both ends start out inheritable, and the parent's end then loses the flag. A child that
    // inherited the write end of its own input would keep that pipe open and never see its end.
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    if (!CreatePipe(read.out(), write.out(), &inherit, 0)) {
        const DWORD error = GetLastError();
        fail(error, "CreatePipe");
    }
    if (!SetHandleInformation(childReads ? write.get() : read.get(), HANDLE_FLAG_INHERIT, 0)) {
        const DWORD error = GetLastError();
        fail(error, "SetHandleInformation");
    }
}

// Reads until the end of the file or until the last write end of the pipe is closed, which makes
// ReadFile fail. The parent must therefore have closed its own copy of the write end, or this
// never returns. A real read error also just ends the loop.
void drain(HANDLE pipe, std::string& into)
{
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        into.append(buffer, got);
}

// Wine's own names of Unix files, through its kernel32; nothing on Windows.
using DosFileName = WCHAR*(CDECL*)(const char*);

DosFileName wineDosFileName()
{
    // Only Wine's ntdll exports this name, so its absence means real Windows.
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return nullptr;
    // The step through void (*)() avoids compiler warnings about casting between unlike function
    // types. The result is null if kernel32 lacks the export, and wineProcessLimits then reports
    // nothing.
    return reinterpret_cast<DosFileName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
}

std::wstring dosName(DosFileName convert, const std::string& unixPath)
{
    WCHAR* name = convert(unixPath.c_str());
    if (!name)
        return {};
    std::wstring result(name);
    // The converter allocates the name on the process heap and leaves it to the caller to free, so
    // it is copied first.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// A small file of /proc or /sys, whole; "" if it cannot be read.
std::string readUnixFile(DosFileName convert, const std::string& unixPath)
{
    const std::wstring name = dosName(convert, unixPath);
    Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, 0, nullptr));
    // Read to the end rather than by size, since files in /proc commonly give their size as 0.
    std::string text;
    if (file.get() != INVALID_HANDLE_VALUE)
        drain(file.get(), text);
    return text;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The pids controller's limit and count of this process's cgroup (v2, or
// v1's pids hierarchy).
std::string cgroupPids(DosFileName convert)
{
    // Each line reads ID:CONTROLLERS:PATH. The v2 line "0::/a" gives /sys/fs/cgroup/a, and the v1
    // line "5:pids:/a" gives /sys/fs/cgroup/pids/a. The pids line wins in either order, as the v2
    // path is taken only while folder is empty.
    const std::string cgroups = readUnixFile(convert, "/proc/self/cgroup");
    std::string folder;
    std::size_t start = 0;
    while (start < cgroups.size()) {
        const std::string line = firstLine(cgroups.substr(start));
        // Steps over the newline too, so an empty line still moves on; after a last line without
        // one, start passes the size and the loop ends.
        start += line.size() + 1;
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (controllers.empty() && folder.empty())
            folder = "/sys/fs/cgroup" + path;
        else if (controllers == "pids")
            folder = "/sys/fs/cgroup/pids" + path;
    }
    // A process in the root cgroup has the path "/", whose slash would double the one before the
    // file name.
    if (folder.ends_with('/'))
        folder.pop_back();
    // The root of a hierarchy has neither file: nothing is limited there.
    const std::string max = firstLine(readUnixFile(convert, folder + "/pids.max"));
    const std::string current = firstLine(readUnixFile(convert, folder + "/pids.current"));
    return "pids.max " + (max.empty() ? "none" : max) + ", pids.current "
        + (current.empty() ? "none" : current) + " (cgroup " + folder + ")";
}

// The soft limit of processes of this user (ulimit -u).
std::string userProcessLimit(DosFileName convert)
{
    const std::string limits = readUnixFile(convert, "/proc/self/limits");
    const auto line = limits.find("Max processes");
    if (line == std::string::npos)
        return "ulimit -u unknown";
    // The soft limit is the first column after the label: from "Max processes   4096   8192" this
    // takes 4096. It may also be the word "unlimited".
    const auto value = limits.find_first_not_of(' ', line + std::strlen("Max processes"));
    return "ulimit -u " + limits.substr(value, limits.find(' ', value) - value);
}

// The fields of /proc/PID/stat after the command's name: state, parent,
// process group...; empty if there is no such process.
std::vector<std::string> statFields(DosFileName convert, const std::string& pid)
{
    const std::string stat = readUnixFile(convert, "/proc/" + pid + "/stat");
    const auto end = stat.rfind(')');
    std::vector<std::string> fields;
    if (end == std::string::npos)
        return fields;
    std::size_t start = end + 2;
    while (start < stat.size()) {
        const auto space = stat.find_first_of(" \n", start);
        fields.push_back(stat.substr(start, space - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    return fields;
}

// This test's processes that have ended and wait to be reaped: children of
// this process, and processes of its process group (those it started and
// theirs). Other programs' on the machine are none of its business.
std::string unreapedProcesses(DosFileName convert)
{
    // Wine opens /proc/self in this very process.
    const std::vector<std::string> self = statFields(convert, "self");
    const std::string selfStat = readUnixFile(convert, "/proc/self/stat");
    const std::string selfPid = selfStat.substr(0, selfStat.find(' '));
    const std::wstring proc = dosName(convert, "/proc");
    WIN32_FIND_DATAW found {};
    const HANDLE search = FindFirstFileW((proc + L"\\*").c_str(), &found);
    if (self.size() < 3 || selfPid.empty() || search == INVALID_HANDLE_VALUE) {
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
        return "ended processes of this test not reaped unknown";
    }
    int unreaped = 0;
    do {
        const std::wstring_view name = found.cFileName;
        if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring_view::npos)
            continue;
        const std::vector<std::string> fields = statFields(convert, runtime::toUtf8(name));
        unreaped += fields.size() >= 3 && fields[0] == "Z"
            && (fields[1] == selfPid || fields[2] == self[2]);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return std::to_string(unreaped) + " ended processes of this test not reaped";
}

// A file of its own in the folder that QUOMIRA_WINE_LOG names (a Unix path,
// see tools/wine-env), holding `text`; nothing where it names none.
void writeWineLog(DosFileName convert, const std::string& kind, const std::string& text)
{
    char folder[32768] {};
    const DWORD length = GetEnvironmentVariableA("QUOMIRA_WINE_LOG", folder, sizeof folder);
    if (length == 0 || length >= sizeof folder)
        return;
    const std::wstring dosFolder = dosName(convert, folder);
    if (dosFolder.empty())
        return;
    CreateDirectoryW(dosFolder.c_str(), nullptr);
    static int count = 0;
    const std::wstring name = dosFolder + L"\\" + runtime::exactWide(kind).value_or(L"log") + L"-"
        + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) + L"-"
        + std::to_wstring(++count) + L".txt";
    Handle file(CreateFileW(
        name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file.get() != INVALID_HANDLE_VALUE)
        WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Wine's own error lines ("0024:err:channel:function ...", or "err:..."
// alone) taken out of a
// child's standard error into the log, so that the test reads what the
// program wrote. Nothing a program of ours writes looks like them.
void wineErrorsApart(std::string& err, const std::wstring& program)
{
    const DosFileName convert = wineDosFileName();
    if (!convert)
        return;
    std::string own;
    std::string wine;
    std::size_t start = 0;
    while (start < err.size()) {
        const auto end = err.find('\n', start);
        const std::string line =
            err.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        start = end == std::string::npos ? err.size() : end + 1;
        // Without the thread's number where the process has no thread yet.
        const auto colon = line.find(':');
        const bool isWine = line.starts_with("err:")
            || (colon >= 4 && colon <= 8 && line.find_first_not_of("0123456789abcdef") == colon
                && line.compare(colon, 5, ":err:") == 0);
        (isWine ? wine : own) += line;
    }
    if (wine.empty())
        return;
    err = own;
    writeWineLog(convert, "err-test", runtime::toUtf8(program) + ":\n" + wine);
}

[[noreturn]] void failStart(DWORD error, const std::wstring& program)
{
    std::string what = "cannot start " + runtime::toUtf8(program);
    // Where the system found the program but could not make its process, say
    // what limits it.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND
        && error != ERROR_ACCESS_DENIED && error != ERROR_BAD_EXE_FORMAT) {
        // This opens files and so may change the last error, which does no harm here: `error`
        // already holds the code to report.
        const std::string limits = wineProcessLimits();
        if (!limits.empty())
            what += "; " + limits;
    }
    fail(error, what);
}

} // namespace

// Empty when not under Wine, which failStart takes as nothing to add.
std::string wineProcessLimits()
{
    const DosFileName convert = wineDosFileName();
    if (!convert)
        return {};
    return "under Wine: " + cgroupPids(convert) + "; " + userProcessLimit(convert) + "; "
        + unreapedProcesses(convert);
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
    const ProcessOptions& options)
{
    std::vector<std::wstring> wide;
    for (const std::string& argument : arguments)
        wide.push_back(widen(argument));
    return runProcess(widen(program), wide, options);
}

bool startProcess(const wchar_t* program, std::wstring& commandLine, bool inheritHandles,
    DWORD flags, STARTUPINFOW& startup, PROCESS_INFORMATION& started)
{
    // Under Wine alone, a process that dies inside Wine's own start-up, before
    // any of the program's code has run, fails the start with
    // ERROR_INTERNAL_ERROR: that start is tried twice more, each time said and
    // logged, so that the run's summary counts them (tools/wine-prefix).
    // Windows never gives that error for a program that could not run; there,
    // as for every other error, the first failure is the answer.
    const DosFileName underWine = wineDosFileName();
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, inheritHandles, flags,
                nullptr, nullptr, &startup, &started))
            return true;
        const DWORD error = GetLastError();
        if (!underWine || error != ERROR_INTERNAL_ERROR || attempt == maxStartAttempts) {
            SetLastError(error);
            return false;
        }
        const std::string said = "Wine itself failed to make the process of "
            + runtime::toUtf8(program ? std::wstring(program) : commandLine) + " (error "
            + std::to_string(error) + ", try " + std::to_string(attempt) + " of "
            + std::to_string(maxStartAttempts) + "), so it is started again; " + wineProcessLimits()
            + "\n";
        std::fputs(said.c_str(), stderr);
        std::fflush(stderr);
        writeWineLog(underWine, "retry", said);
    }
}

ProcessResult runProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
    const ProcessOptions& options)
{
    Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
    makePipe(inRead, inWrite, true);
    const auto openOutput = [](Output output, const std::string& file, Handle& read,
                                Handle& write) {
        if (output == Output::Pipe || output == Output::ReaderGone) {
            makePipe(read, write, false);
            if (output == Output::ReaderGone)
                read.reset();
        } else if (output == Output::File) {
            SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
            *write.out() =
                CreateFileW(widen(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (write.get() == INVALID_HANDLE_VALUE) {
                const DWORD error = GetLastError();
                fail(error, "cannot open " + file);
            }
        }
    };
    openOutput(options.output, options.outputFile, outRead, outWrite);
    openOutput(options.error, options.errorFile, errRead, errWrite);

    std::wstring commandLine = quoted(program);
    for (const std::wstring& argument : arguments)
        commandLine += L' ' + quoted(argument);

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.get();
    // A stream closed is no handle at all: Wine would give a null one the
    // console's.
    startup.hStdOutput = outWrite.get() ? outWrite.get() : INVALID_HANDLE_VALUE;
    startup.hStdError = errWrite.get() ? errWrite.get() : INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION started {};
    // The program gets no console: its streams are the ones above, and no
    // program under test reads or writes a console. (Under Wine, a console
    // of its own would be a conhost.exe process for every start.)
    if (!startProcess(program.c_str(), commandLine, true, DETACHED_PROCESS, startup, started))
        failStart(GetLastError(), program);
    Handle process(started.hProcess);
    Handle thread(started.hThread);
    inRead.reset();
    outWrite.reset();
    errWrite.reset();

    ProcessResult result;
    std::thread writer;
    std::thread errors;
    try {
        writer = std::thread([&] {
            DWORD written = 0;
            std::size_t done = 0;
            while (done < options.input.size()
                && WriteFile(inWrite.get(), options.input.data() + done,
                    static_cast<DWORD>(options.input.size() - done), &written, nullptr))
                done += written;
            inWrite.reset();
        });
        errors = std::thread([&] {
            if (errRead.get())
                drain(errRead.get(), result.err);
        });
    } catch (const std::system_error& error) {
        // The child is ended so that a writer already running sees its pipe
        // break and can be waited for; a running thread is never left behind.
        TerminateProcess(process.get(), 1);
        WaitForSingleObject(process.get(), INFINITE);
        if (writer.joinable())
            writer.join();
        throw std::runtime_error("cannot start a thread to serve the streams of "
            + runtime::toUtf8(program) + ": " + error.what());
    }
    if (outRead.get())
        drain(outRead.get(), result.out);
    errors.join();
    writer.join();
    wineErrorsApart(result.err, program);

    WaitForSingleObject(process.get(), INFINITE);
    DWORD status = 0;
    if (!GetExitCodeProcess(process.get(), &status)) {
        const DWORD error = GetLastError();
        fail(error, "GetExitCodeProcess");
    }
    result.status = static_cast<int>(status);
    return result;
}

} // namespace testsupport

#else

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this; it is passed on so that the child gets this
// process's environment.
extern char** environ;

namespace testsupport {

namespace {

// The error is a parameter because posix_spawn returns its code, while the other calls leave
// theirs in errno.
[[noreturn]] void fail(const std::string& what, int error)
{
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Owns one descriptor. Empty is -1 and not 0, since 0 is a valid descriptor.
class Fd
{
public:
    Fd() = default;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int* out() { return &fd_; }
    void reset()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// A pipe whose ends are closed in the child at exec; the child's copies made
// by dup2 onto 0, 1 and 2 stay open.
void makePipe(Fd& read, Fd& write)
{
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe", errno);
    *read.out() = fds[0];
    *write.out() = fds[1];
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
}

// Pairs each init with its destroy, so that both objects are released when a failed start throws
// as well.
class SpawnSetup
{
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
    const ProcessOptions& options)
{
    // A child that ends before it has read its input must not end this
    // process with SIGPIPE; the child itself gets the default action back.
    signal(SIGPIPE, SIG_IGN);

    Fd inRead, inWrite, outRead, outWrite, errRead, errWrite;
    makePipe(inRead, inWrite);
    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, inRead.get(), 0);
    const auto openOutput = [&](int fd, Output output, const std::string& file, Fd& read,
                                Fd& write) {
        switch (output) {
        case Output::Pipe:
        case Output::ReaderGone:
            makePipe(read, write);
            if (output == Output::ReaderGone)
                read.reset();
            posix_spawn_file_actions_adddup2(&setup.actions, write.get(), fd);
            break;
        case Output::Closed:
            posix_spawn_file_actions_addclose(&setup.actions, fd);
            break;
        case Output::ReadOnly:
            posix_spawn_file_actions_addopen(&setup.actions, fd, "/dev/null", O_RDONLY, 0);
            break;
        case Output::File:
            posix_spawn_file_actions_addopen(
                &setup.actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        }
    };
    openOutput(1, options.output, options.outputFile, outRead, outWrite);
    openOutput(2, options.error, options.errorFile, errRead, errWrite);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&setup.attributes, &signals);
    if (!options.sigpipeIgnored)
        sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&setup.attributes, &signals);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // In a cross build the program is one of the target's, started through
    // the emulator that runs the tests themselves.
#ifdef QUOMIRA_TEST_EMULATOR
    const std::vector<std::string> emulator { QUOMIRA_TEST_EMULATOR };
#else
    const std::vector<std::string> emulator;
#endif
    std::vector<char*> argv;
    for (const std::string& word : emulator)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0)
        fail("cannot start " + program, error);
    inRead.reset();
    outWrite.reset();
    errWrite.reset();

    ProcessResult result;
    std::size_t written = 0;
    if (options.input.empty())
        inWrite.reset();
    else
        fcntl(inWrite.get(), F_SETFL, O_NONBLOCK);
    while (inWrite.get() >= 0 || outRead.get() >= 0 || errRead.get() >= 0) {
        pollfd fds[3] = { { inWrite.get(), POLLOUT, 0 }, { outRead.get(), POLLIN, 0 },
            { errRead.get(), POLLIN, 0 } };
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            fail("poll", errno);
        }
        if (fds[0].revents != 0) {
            const ssize_t count = write(
                inWrite.get(), options.input.data() + written, options.input.size() - written);
            if (count > 0)
                written += static_cast<std::size_t>(count);
            if ((count < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size())
                inWrite.reset();
        }
        Fd* readers[2] = { &outRead, &errRead };
        std::string* into[2] = { &result.out, &result.err };
        for (int i = 0; i < 2; ++i) {
            if (fds[i + 1].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t count = read(readers[i]->get(), buffer, sizeof buffer);
            if (count > 0)
                into[i]->append(buffer, static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                readers[i]->reset();
        }
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            fail("waitpid", errno);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    else
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace testsupport

#endif

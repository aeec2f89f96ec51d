// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/display.h"

#include <algorithm>
#include <cstdlib>

#if !defined(_WIN32) && !defined(__APPLE__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace runtime::qt {

#if defined(_WIN32) || defined(__APPLE__)

bool needsDisplay(std::string_view) { return false; }

std::optional<std::string> displayProblem(std::string_view, std::string_view)
{
    return std::nullopt;
}

#else

bool needsDisplay(std::string_view platforms)
{
    if (platforms.empty())
        return true;
    // Where any of those to try needs none, Qt can always start.
    for (std::size_t start = 0; start <= platforms.size();) {
        // With no ";" left, find gives npos, which min cuts down to the size, so the last piece
        // ends with the text and the next start lies past it, ending the loop. "wayland;xcb" (11
        // characters) gives the pieces at 0 to 7 and 8 to 11, then start is 12.
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        const std::string_view platform = platforms.substr(start, end - start);
        const std::string_view name = platform.substr(0, platform.find(':'));
        if (name != "xcb" && !name.starts_with("wayland"))
            return false;
        start = end + 1;
    }
    return true;
}

namespace {

std::string variable(const char* name)
{
    // An unset variable and an empty one both come back as "", so callers test for empty alone.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether an X server takes a connection, authorisation included.
bool xServerAnswers(const std::string& display)
{
    // xcb_connect returns an object even when it fails, with the error inside. It is never null,
    // so the error has to be asked for, and a failed connection is disconnected like a good one.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Whether a Wayland compositor listens on the socket WAYLAND_DISPLAY names:
// a path, or a name in XDG_RUNTIME_DIR.
bool compositorAnswers(const std::string& display)
{
    std::string path = display;
    // front() needs a non-empty name; displayProblem checks that before it calls.
    if (path.front() != '/') {
        const std::string folder = variable("XDG_RUNTIME_DIR");
        if (folder.empty())
            return false;
        path = folder + '/' + display;
    }
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path is copied with its closing zero, so one exactly as long as sun_path does not fit
    // either.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting is the whole test: nothing is sent, and the socket is closed again whatever the
    // outcome.
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

} // namespace

std::optional<std::string> displayProblem(std::string_view program, std::string_view xDisplay)
{
    const std::string name(program);
    const std::string x = xDisplay.empty() ? variable("DISPLAY") : std::string(xDisplay);
    // An X display given by the caller takes Wayland out of the question, even where
    // WAYLAND_DISPLAY is set.
    const std::string wayland = xDisplay.empty() ? variable("WAYLAND_DISPLAY") : "";
    const std::string howToRun = "start it on a desktop, under xvfb-run (xvfb-run -a " + name
        + "), or without a window system with -platform offscreen\n";
    if (x.empty() && wayland.empty())
        return name + ": found no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            + howToRun;
    // One answer is enough. X is tried first, and an empty name is never tried.
    if ((!x.empty() && xServerAnswers(x)) || (!wayland.empty() && compositorAnswers(wayland)))
        return std::nullopt;
    // Lists what was tried, such as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0", or "-display :1"
    // where the caller named the display.
    std::string named;
    if (!x.empty())
        named = (xDisplay.empty() ? "DISPLAY=" : "-display ") + x;
    if (!wayland.empty())
        named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + wayland);
    return name + ": could not connect to the display (" + named + "); " + howToRun;
}

#endif

} // namespace runtime::qt

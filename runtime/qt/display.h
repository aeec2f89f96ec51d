// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::qt {

// Whether Qt's platform `platforms` (as QT_QPA_PLATFORM or -platform give
// it: names with their options after ":", several to try in turn after ";")
// shows its windows on a display server: xcb and Wayland do; offscreen,
// minimal, vnc, eglfs, linuxfb and the like need none. "" is Qt's default,
// which needs one, except on Windows and macOS.
bool needsDisplay(std::string_view platforms);

// Why the program `program` could show no window, before Qt is asked to try:
// neither DISPLAY nor WAYLAND_DISPLAY is set, or neither the X server nor the
// Wayland compositor they name answers; where `xDisplay` names an X display
// (-display), that display alone. One line saying so and what to do instead;
// nothing where a display answers, and always nothing on a system with no
// such variables (Windows, macOS).
std::optional<std::string> displayProblem(std::string_view program, std::string_view xDisplay = {});

} // namespace runtime::qt

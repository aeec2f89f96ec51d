// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::qt {

// Why the program `program` could show no window, before Qt is asked to try:
// neither DISPLAY nor WAYLAND_DISPLAY is set, or neither the X server nor the
// Wayland compositor they name answers. One line saying so and what to do
// instead; nothing where a display answers, and always nothing on a system
// with no such variables (Windows, macOS).
std::optional<std::string> displayProblem(std::string_view program);

} // namespace runtime::qt

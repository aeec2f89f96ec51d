// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two registry keys below the local machine root where System Info looks
// for the tool: a full path in "PATH", else a folder in "MSINFO".
namespace testsupport {

inline constexpr const char* location1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* location2 = "SOFTWARE\\Microsoft\\Shared Tools Location";

} // namespace testsupport

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace runtime {

// The application object: the title and version the program declares.
struct AppObject
{
    std::string_view title;
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
};

} // namespace runtime

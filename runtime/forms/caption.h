// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace runtime {

// Caption write, on a form (its title) or on a label (its text).
class Caption
{
public:
    virtual void setCaption(std::string_view caption) = 0;

protected:
    ~Caption() = default;
};

} // namespace runtime

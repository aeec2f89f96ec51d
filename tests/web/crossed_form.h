// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form1_layout.h"

#include <algorithm>
#include <array>

// The main window with its orders crossed: the output box, second on the
// screen, is last in tab order, after Calculate, so that the form's tab
// order ends on another control than its order on the screen.
namespace crossed {

inline constexpr auto controls = [] {
    std::array<runtime::ControlDef, std::size(form1::controls)> all {};
    std::copy(std::begin(form1::controls), std::end(form1::controls), all.begin());
    for (runtime::ControlDef& control : all)
        if (control.name == "Picture1")
            control.tabIndex = 100;
    return all;
}();

inline constexpr runtime::FormDef form = [] {
    runtime::FormDef def = form1::form;
    def.controls = controls;
    return def;
}();

} // namespace crossed

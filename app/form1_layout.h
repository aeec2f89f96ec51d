// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/version_info.h"
#include "runtime/forms/form_layout.h"

// The main window: the years, rate and amount fields with their captions at
// the left, "Results" and the output box at the right, the Calculate button
// right of the amount field, and the menu bar with Exit and About. Places
// are in twips from the top left corner of the client area.
namespace form1 {

using runtime::ControlDef;
using runtime::ControlKind;

inline constexpr ControlDef controls[] = {
    { .name = "Y", .kind = ControlKind::TextBox, .place = { 1920, 120, 735, 285 }, .tabIndex = 0 },
    { .name = "Label1",
        .kind = ControlKind::Label,
        .place = { 600, 120, 1335, 255 },
        .tabIndex = 1,
        .caption = "# of Years (1-100)",
        .captionFor = "Y" },
    { .name = "R", .kind = ControlKind::TextBox, .place = { 1920, 480, 735, 285 }, .tabIndex = 2 },
    { .name = "Label2",
        .kind = ControlKind::Label,
        .place = { 120, 480, 1815, 255 },
        .tabIndex = 3,
        .caption = "Quomira (.001-2.000)",
        .captionFor = "R" },
    { .name = "Label3",
        .kind = ControlKind::Label,
        .place = { 1320, 840, 615, 255 },
        .tabIndex = 4,
        .caption = "Amount",
        .captionFor = "A" },
    { .name = "A", .kind = ControlKind::TextBox, .place = { 1920, 840, 1095, 285 }, .tabIndex = 5 },
    { .name = "Picture1",
        .kind = ControlKind::PictureBox,
        .place = { 2760, 360, 2175, 375 },
        .tabIndex = 6 },
    { .name = "Command1",
        .kind = ControlKind::CommandButton,
        .place = { 3120, 840, 1935, 375 },
        .tabIndex = 7,
        .caption = "Calculate Quomira" },
    { .name = "Label4",
        .kind = ControlKind::Label,
        .place = { 3000, 120, 615, 255 },
        .tabIndex = 8,
        .caption = "Results",
        .captionFor = "Picture1" },
};

inline constexpr runtime::MenuCommandDef menu[] = {
    { .name = "Exit", .caption = "Exit" },
    { .name = "About", .caption = "About" },
};

// Sizable, with the control menu, minimise and close; no maximise button.
// Command1 is neither default nor cancel button: Enter and Escape in a field
// press nothing.
inline constexpr runtime::FormDef form {
    .name = "Form1",
    .caption = "Quomira " QUOMIRA_DISPLAY_VERSION,
    .clientWidth = 5175,
    .clientHeight = 1320,
    .border = runtime::FormBorder::Sizable,
    .minButton = true,
    .maxButton = false,
    .showInTaskbar = true,
    .controls = controls,
    .menu = menu,
};

} // namespace form1

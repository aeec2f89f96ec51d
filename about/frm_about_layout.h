// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/display_version.h"
#include "runtime/forms/form_layout.h"

// The About dialog: the picture at the top left; right of it the title, the
// version and the author credit; the separator across the row at 1080; the
// System Info and OK buttons below it. Places are in twips from the top left
// corner of the client area.
namespace frm_about {

using runtime::ControlDef;
using runtime::ControlKind;

inline constexpr ControlDef controls[] = {
    { .name = "cmdOK",
        .kind = ControlKind::CommandButton,
        .place = { 3840, 1200, 1260, 345 },
        .tabIndex = 0,
        .caption = "OK" },
    { .name = "cmdSysInfo",
        .kind = ControlKind::CommandButton,
        .place = { 2520, 1200, 1245, 345 },
        .tabIndex = 1,
        .caption = "&System Info..." },
    { .name = "Image1",
        .kind = ControlKind::Image,
        .place = { 120, 120, 2730, 930 },
        .picture = "image1.jpg",
        .accessibleName = "Quomira100 picture" },
    { .name = "lblVersion",
        .kind = ControlKind::Label,
        .place = { 3000, 480, 1725, 225 },
        .tabIndex = 4,
        .caption = "Version: " QUOMIRA_DISPLAY_VERSION " 10_02_00" },
    { .name = "lblTitle",
        .kind = ControlKind::Label,
        .place = { 3000, 240, 2085, 240 },
        .tabIndex = 3,
        .caption = "Quomira (" QUOMIRA_DISPLAY_VERSION " 10_02_00)",
        .blackText = true },
    // The author credit is longer than the 1605 x 210 box it was stored with:
    // it runs on to the dialog's right margin and wraps onto a second line
    // above the separator.
    { .name = "lblDescription",
        .kind = ControlKind::Label,
        .place = { 3000, 720, 2130, 330 },
        .tabIndex = 2,
        .caption = "Author: the Quomira100 developers",
        .blackText = true,
        .wraps = true },
};

// A white line, and a grey one drawn over its upper half.
inline constexpr runtime::LineDef lines[] = {
    { .name = "Line1",
        .index = 0,
        .from = { 120, 1080 },
        .to = { 5190, 1080 },
        .colour = { 255, 255, 255 },
        .width = 2 },
    { .name = "Line1",
        .index = 1,
        .from = { 120, 1080 },
        .to = { 5205, 1080 },
        .colour = { 128, 128, 128 },
        .width = 1 },
};

// A fixed dialog frame with no minimise or maximise button and no taskbar
// button, its client area at a fixed place on the screen.
inline constexpr runtime::FormDef form {
    .name = "frmAbout",
    .caption = "About: Quomira " QUOMIRA_DISPLAY_VERSION " (10_02_00)",
    .clientWidth = 5250,
    .clientHeight = 1635,
    .border = runtime::FormBorder::FixedDialog,
    .minButton = false,
    .maxButton = false,
    .showInTaskbar = false,
    .clientOrigin = runtime::TwipsPoint { 2340, 1935 },
    .controls = controls,
    .lines = lines,
    .defaultButton = "cmdOK",
    .cancelButton = "cmdOK",
};

} // namespace frm_about

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/controls.h"
#include "runtime/forms/message_box.h"

namespace calc {

// What the Calculate handler works on: the three fields of the main window,
// its output box, and the message boxes it may show. The window, the command
// line and the tests each supply their own.
struct Form1Controls
{
    runtime::TextBox& Y; // years
    runtime::TextBox& R; // rate
    runtime::TextBox& A; // amount
    runtime::PictureBox& Picture1;
    runtime::MessageBoxes& boxes;
};

} // namespace calc

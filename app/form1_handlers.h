// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/command1_click.h"
#include "runtime/event_handler.h"
#include "runtime/program_end.h"
#include "runtime/services.h"

#include <memory>

// What Form1's three events run. The Qt and the Win32 window each only bind
// their controls and menu commands to these, so both run the same handlers.
namespace form1 {

inline void Command1_Click(const calc::Form1Controls& form)
{
    runtime::runEventHandler(form.boxes, [&form] { calc::Command1_Click(form); });
}

inline void Exit_Click(runtime::MessageBoxes& boxes)
{
    runtime::runEventHandler(boxes, [] { runtime::endProgram(); });
}

// The one About dialog is made on first use and shown modeless, without an
// owner; later clicks show the same dialog again.
template <typename Dialog>
void About_Click(std::unique_ptr<Dialog>& about, const runtime::Services& services)
{
    runtime::runEventHandler(services.boxes, [&about, &services] {
        if (!about)
            about = std::make_unique<Dialog>(services);
        about->showForm();
    });
}

} // namespace form1

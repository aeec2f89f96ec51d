// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/sysinfo.h"
#include "runtime/event_handler.h"
#include "runtime/services.h"

// What the About dialog's System Info button runs, in the Qt and in the
// Win32 dialog alike.
namespace about {

inline void cmdSysInfo_Click(const runtime::Services& services)
{
    runtime::runEventHandler(services.boxes,
        [&services] { StartSysInfo(services.registry, services.shell, services.boxes); });
}

} // namespace about

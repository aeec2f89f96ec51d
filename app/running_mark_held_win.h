// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Included once by each program's main file: the mark is made before main
// runs and held until the program ends (the system closes it at any exit).

#include "app/running_mark_win.h"

#ifdef _WIN32
namespace app {
inline const RunningMark heldRunningMark;
} // namespace app
#endif

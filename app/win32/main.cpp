// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"
#include "app/running_mark_held_win.h"
#include "runtime/win32/startup.h"

int main() { return runtime::win32::startProgram(quomira100Project()); }

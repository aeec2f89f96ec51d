// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/running_mark_held.h"
#include "app/win32/project.h"

int main() { return runtime::win32::startProgram(quomira100Project()); }

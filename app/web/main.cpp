// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"
#include "runtime/web/startup.h"

// The page keeps running after main returns: its events drive the program.
int main() { runtime::web::startProgram(quomira100Project()); }

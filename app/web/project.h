// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/web/startup.h"

// The description the program hands the runtime: Form1 starts it.
runtime::web::ProjectDescription quomira100Project();

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/project.h"

// The description the program hands the runtime of any toolkit: Form1 starts
// it.
runtime::ProjectDescription quomira100Project();

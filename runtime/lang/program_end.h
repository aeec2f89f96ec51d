// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace runtime {

// Program end: closes every window of the program and ends it. Each widget
// set has its own; a program links exactly one.
void endProgram();

} // namespace runtime

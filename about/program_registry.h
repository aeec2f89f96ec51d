// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/host/host_registry.h"

namespace about {

// The registry that System Info reads on this machine: on Windows the
// system's own. Elsewhere a stand-in whose one value, "PATH" of the key
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" below the local machine root, is
// the full path of the first of hardinfo2, hardinfo, kinfocenter and lshw-gtk
// found in an absolute folder of PATH, looked up at each read.
runtime::HostRegistry programRegistry();

} // namespace about

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/message_box.h"
#include "runtime/host/registry.h"
#include "runtime/host/shell.h"

#include <string>
#include <string_view>

namespace about {

// System Info's one report, in a box under the application title.
inline constexpr std::string_view sysInfoUnavailable =
    "System Information Is Unavailable At This Time";

// Reads the value `SubKeyRef` of the key `KeyName` below `KeyRoot` into
// `KeyVal` as text: a string as it is stored, without its terminating zero, a
// 32-bit number as its decimal text, any other type as "". Returns false, with
// `KeyVal` set to "", when the key or the value cannot be read. The key is
// opened for reading only and closed on every way out.
bool GetKeyValue(runtime::Registry& registry, runtime::Registry::Key KeyRoot,
    std::string_view KeyName, std::string_view SubKeyRef, std::string& KeyVal);

// Starts the system information tool that the registry names, or says in a
// message box that it is unavailable. Every failure ends in that box; a
// value with a zero before its end names no tool and ends there too.
void StartSysInfo(runtime::Registry& registry, runtime::Shell& shell, runtime::MessageBoxes& boxes);

} // namespace about

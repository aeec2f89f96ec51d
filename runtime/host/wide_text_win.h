// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The runtime's texts are UTF-8; Windows takes and gives UTF-16.

// Exact conversions for everything handed to or read from the system (names,
// paths, registry values, the command line): nothing when the text holds
// what the other form cannot carry (invalid UTF-8, an unpaired surrogate), so
// that no look-alike of it ever reaches the system or the program.
std::optional<std::wstring> exactWide(std::string_view text);
std::optional<std::string> exactUtf8(std::wstring_view text);

// For display only: each unconvertible unit becomes U+FFFD.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace runtime

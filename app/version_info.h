// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The executable's version information, kept here alone: the C++ code and the
// Windows version resource both take it from this file.
#define QUOMIRA_VERSION_MAJOR 1
#define QUOMIRA_VERSION_MINOR 0
#define QUOMIRA_VERSION_REVISION 0
#define QUOMIRA_VERSION_BUILD 0
#define QUOMIRA_COMMENTS "Quomira 1.00 (10_02_00)"
#define QUOMIRA_COMPANY_NAME "None"
#define QUOMIRA_FILE_DESCRIPTION "Calculates Quomira of 1-100years"
#define QUOMIRA_LEGAL_COPYRIGHT "Copyright (C) 2026 the Quomira100 developers"
#define QUOMIRA_LEGAL_TRADEMARKS "none"
#define QUOMIRA_PRODUCT_NAME "Quomira 1.00"
#define QUOMIRA_FILE_VERSION "1.00"
#define QUOMIRA_PRODUCT_VERSION "1.00"
#define QUOMIRA_INTERNAL_NAME "Quomira100"
#define QUOMIRA_ORIGINAL_FILENAME "Quomira100.exe"

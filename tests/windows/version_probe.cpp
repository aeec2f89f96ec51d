// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that carries the application's resources (version information
// and icon) and does nothing, for the resource tests.
int main() { return 0; }

// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/project.h"

int main(int argc, char** argv) { return runtime::startProgram(argc, argv, quomira100Project()); }

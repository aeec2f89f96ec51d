// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/project.h"
#include "runtime/qt/startup.h"

int main(int argc, char** argv)
{
    return runtime::qt::startProgram(argc, argv, quomira100Project());
}

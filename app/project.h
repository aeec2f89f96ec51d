#pragma once

#include "runtime/widgets/startup.h"

// The description the program hands the runtime: Form1 starts it.
runtime::ProjectDescription quomira100Project();

/*
 * Starts the runtime with the command line and the project's description.
 */
#include "app/project.h"

int main(int argc, char** argv) { return runtime::startProgram(argc, argv, quomira100Project()); }

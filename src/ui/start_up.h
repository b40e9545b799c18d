// The program's entry: the command line, the program's files, and the main dialog.
#pragma once

#include <windows.h>

namespace yolt {

// Runs the main dialog modally with the paths of the command line; returns the exit code, 0.
int startUp(HINSTANCE instance);

}  // namespace yolt

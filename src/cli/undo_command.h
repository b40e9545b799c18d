// --undo: the dialog's undo of the last run (undoing again redoes it).
#pragma once

#include "cli/report.h"

namespace yolt::cli {

// Prints the files renamed back, then those that failed, and returns the exit status.
int undoCommand(Report report);

}  // namespace yolt::cli

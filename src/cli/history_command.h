// --history: the runs kept, the last first, as --undo-to and --redo-to number them.
#pragma once

#include "store/program_files.h"

namespace yolt::cli {

// Returns the exit status: 0.
int historyCommand(const ProgramFiles& files, bool json);

}  // namespace yolt::cli

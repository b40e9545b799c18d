// --list: the ten candidates and the search and replacement history, as the dialog shows them.
#pragma once

#include "store/program_files.h"

namespace yolt::cli {

// Returns the exit status, 0.
int listCommand(const ProgramFiles& files, bool json);

}  // namespace yolt::cli

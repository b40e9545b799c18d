// --list: the ten candidates and the search and replacement history, as the dialog shows them.
#pragma once

#include <string>

#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt::cli {

// Returns the exit status: 0, or 1 when the settings file cannot be read.
int listCommand(const ProgramFiles& files, bool json);

// What to tell the user when the settings file exists but cannot be read.
std::string unreadableSettings(const FileProblem& problem);

}  // namespace yolt::cli

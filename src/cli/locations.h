// Where the command line keeps its four files (settings, rename log, error log, undo scratch).
// Windows: beside the program, shared with the dialog program yolt.exe in the same folder.
// Linux: ${XDG_STATE_HOME:-~/.local/state}/yolt/yolt. --base overrides both.
#pragma once

#include <optional>
#include <string>

#include "batch/program_files.h"

namespace yolt::cli {

// The default base path; nullopt when it cannot be found (no program path, no home folder).
std::optional<std::u16string> defaultBasePath();

// The four files named after `basePath`, exactly as the dialog names its own after its program
// path.
ProgramFiles programFilesAt(const std::u16string& basePath);

// Creates the folder that holds the files of `basePath`, if missing; false when it cannot.
bool makeFolderFor(const std::u16string& basePath);

}  // namespace yolt::cli

// Renaming the files under the argument paths, for real or as a preview, and undoing the last
// run. Each prints a line per target file and a summary, and returns the exit status.
#pragma once

#include <string>
#include <vector>

#include "cli/report.h"
#include "store/program_files.h"

namespace yolt::cli {

struct Conversion {
    std::u16string search;
    std::u16string replace;
    std::vector<std::u16string> paths;  // absolute
};

// The dialog's own run (or, for a Preview report, what it would do): the same rule, walk, limit,
// logs and history update.
int convert(const Conversion& conversion, const ProgramFiles& files, const Report& report);

// The dialog's undo of the last run (undoing again redoes it).
int undo(const ProgramFiles& files, const Report& report);

}  // namespace yolt::cli

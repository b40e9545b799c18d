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

// The run the dialog makes (the same rule, walk, logs and history), or with `preview` what it
// would do; in the natural order of the paths, and with no limit on the number of files.
int convert(const Conversion& conversion, const ProgramFiles& files, bool preview,
            const Output& output);

// The dialog's undo of the last run (undoing again redoes it).
int undo(const ProgramFiles& files, const Output& output);

}  // namespace yolt::cli

// Renaming the files under the argument paths, for real or as a preview. Both print a line per
// target file and a summary, and return the exit status.
#pragma once

#include <string>
#include <vector>

#include "cli/report.h"

namespace yolt::cli {

struct Conversion {
    std::u16string search;
    std::u16string replace;
    std::vector<std::u16string> paths;  // absolute
};

// The dialog's own run: the same rule, walk, limit, logs and history update.
int runConversionCommand(const Conversion& conversion, Report report);

// What that run would do, from the same rule, walk and plans, renaming nothing and writing no
// file. The system's messages are the ones the run would show.
int previewConversion(const Conversion& conversion, Report report);

}  // namespace yolt::cli

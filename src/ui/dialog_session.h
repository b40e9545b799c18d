// What the main dialog works with while it is open: the program's files, the paths it was started
// with, and the two tables it shows. The dialog keeps it as its own window data.
#pragma once

#include <string>
#include <vector>

#include "settings/candidates.h"
#include "settings/history.h"
#include "store/program_files.h"

namespace yolt {

struct DialogSession {
    ProgramFiles files;
    std::vector<std::u16string> paths;  // the files and folders to process; may be none
    CandidateTable candidates;
    HistoryTable history;
};

}  // namespace yolt

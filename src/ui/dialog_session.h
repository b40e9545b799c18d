// What the main dialog works with while it is open: the program's files, the paths it was started
// with (or that were dropped on it since), the two tables it shows, its options, its font and its
// live preview. The dialog keeps it as its own
// window data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/candidates.h"
#include "settings/dialog_options.h"
#include "settings/history.h"
#include "store/program_files.h"
#include "ui/dialog_font.h"
#include "ui/live_preview.h"

namespace yolt {

struct DialogSession {
    ProgramFiles files;
    std::vector<std::u16string> paths;  // the files and folders to process; may be none
    CandidateTable candidates;
    HistoryTable history;
    DialogOptions options;
    DialogFont font;
    std::unique_ptr<LivePreview> preview;  // while the dialog is open with paths
    bool working = false;                  // a run or an undo is at work (work_in_progress.h)
};

}  // namespace yolt

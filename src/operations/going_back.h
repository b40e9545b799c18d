// Further back than the last run: undoing the runs of the history (batch/run_history.h) back to
// one of them, and redoing them again. Run 1 is the last run, whose undo is the rename log's own
// (renaming.h). Every run is undone, and redone, by its own undo where its log stands, each
// journaled as the undo of the last run is: a kill part-way leaves every file as one run left it
// or as the run before did, and going back again finishes the work.
#pragma once

#include <functional>
#include <vector>

#include "batch/disk.h"
#include "batch/run_history.h"
#include "operations/report.h"
#include "store/program_files.h"

namespace yolt::operations {

struct GoBackRequest {
    ProgramFiles files = {};
    int number = 1;                            // of the run to go to: 1 is the last run
    std::function<bool()> stopRequested = {};  // asked before each file; empty: never
};

// Undoes runs 1…number that stand done, the last first; runs undone already are passed over.
// A number beyond the history is refused and touches nothing. A run whose log cannot be read
// stops the way back there, with its name.
Report undoTo(const GoBackRequest& request);
Report undoTo(const GoBackRequest& request, Disk& disk);

// The other way: redoes runs number…1 that stand undone, the earliest first; runs that stand
// done are passed over. So undoTo(n) and then redoTo(n) leave the files as they were.
Report redoTo(const GoBackRequest& request);
Report redoTo(const GoBackRequest& request, Disk& disk);

// The runs as the history holds them, the last first.
std::vector<PastRun> pastRuns(const ProgramFiles& files);

}  // namespace yolt::operations

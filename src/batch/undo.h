// Undoing the last run from the rename log. The undo's own records replace the log, so undoing
// again redoes the run.
#pragma once

#include <functional>

#include "batch/disk.h"
#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt {

struct UndoRequest {
    ProgramFiles files = {};
    std::function<bool()> stopRequested = {};  // asked before each file; empty: never
};

// Renames every file of the rename log back, last record first, and makes the reverse records
// the new rename log, swapped in whole by one replacing rename; failures go to a fresh error log.
// A case change logged as two steps through a temporary name is one file, undone in two steps.
// An undo that was cut short (killed, or stopped on request) leaves its scratch file, and the
// next undo finishes it: files already back in place count as reverted. A log cut short by a kill
// may end in records of renames that never happened, which are passed over; the file the kill
// fell on may stand under two names, or its temporary one, and is put back from there. Where a
// log could be cut short, files are asked for by their names exactly as written, letter case
// included. A log that cannot be read, or an undo that reverts nothing, keeps the log; so does an
// undo that cannot make its scratch file, which renames nothing. Renames on `disk` (the real disk
// unless a test gives another). The caller holds the program's lock (operations/program_lock.h).
RunResult undoLast(const UndoRequest& request);
RunResult undoLast(const UndoRequest& request, Disk& disk);

}  // namespace yolt

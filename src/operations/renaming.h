// The three operations on the user's files, as both front ends ask for them: a run, its preview and
// the undo of the last run. Each takes a plain request and returns one report (report.h).
#pragma once

#include "batch/disk.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "operations/report.h"

namespace yolt::operations {

// A request without its own readFacts gets the files' own times, read once for each target whose
// new name shows one (facts/file_facts_reader.h).
//
// The run: texts that are not a rule refuse it before anything else. The program's lock is held
// across the renames, the logs and the history: a run that renamed something puts its texts at
// the top of the history as the settings file holds it then, so that no other run's are lost.
Report run(const RunRequest& request);
Report run(const RunRequest& request, Disk& disk);

// What the run would do; nothing is written, and no lock is taken.
Report preview(const RunRequest& request);
Report preview(const RunRequest& request, Disk& disk);

// The undo of the last run (again: its redo), under the program's lock.
Report undo(const UndoRequest& request);
Report undo(const UndoRequest& request, Disk& disk);

}  // namespace yolt::operations

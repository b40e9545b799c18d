// What a run killed in the middle of its work leaves behind, put in order by the next run (and,
// for its log, the next undo) before anything else, under the lock. The program's files are on the
// real disk; `disk` holds the renamed files.
#pragma once

#include <optional>

#include "batch/disk.h"
#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt {

// A run killed between writing its log and that log taking the previous one's place left it
// beside the previous one. Its first file tells whether the run changed anything: then it becomes
// the rename log, else it is dropped and the previous log stands. nullopt when done, else the
// file that could not be settled and why.
std::optional<FileProblem> settlePendingLog(const ProgramFiles& files, Disk& disk);

// A rename log without its count ends where the kill fell: the files of its last records were
// never renamed, and the one before them may be half done. A rename by link and removal cut short
// left the file under both names: the old one goes, as the rename would have removed it. A case
// change cut short left the file under its temporary name: it goes on to its new name or, where
// that cannot be, back to its own, and the log, rewritten whole, says which. Only the names of
// that one file's records are touched.
void settleUnfinishedLog(const ProgramFiles& files, Disk& disk);

}  // namespace yolt

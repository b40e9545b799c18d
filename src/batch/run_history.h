// The history of runs: the rename logs that runs replaced, kept in a folder beside the program's
// files (ProgramFiles::history), each as an entry numbered in the order they came ("12.ini"), the
// highest the latest, in the rename log's own format and with what its run was (RunDescription).
// A run moves the rename log it replaces there by one rename once its own first rename stands
// (journal.h); a run killed around that move is settled by the next one (killed_run.h). The last
// run's log stays the rename log: run 1 is the rename log, run 2 the latest entry, and so on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/rename_log.h"
#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt {

// How many runs are kept: the rename log's and the latest entries; older entries go.
inline constexpr int kKeptRuns = 100;

// An entry's log, and the scratch file of an undo of it.
std::u16string historyLog(const ProgramFiles& files, int entry);
std::u16string historyScratch(const ProgramFiles& files, int entry);

// The entries there are, latest first; none when there is no folder.
std::vector<int> historyEntries(const ProgramFiles& files);
// The number the next entry takes: one past the highest.
int nextHistoryEntry(const ProgramFiles& files);

// Makes the folder if it is not there and writes a file in it: nullopt when a log can be moved
// in, else which path could not be written and why.
std::optional<FileProblem> prepareHistory(const ProgramFiles& files);

// The rename log becomes entry `entry` (never replacing one), together with the scratch file of
// an undo of it that was cut short. False when the log could not be moved.
[[nodiscard]] bool moveIntoHistory(const ProgramFiles& files, int entry);
// Entry `entry` becomes the rename log again, with its scratch file: the move of a run that, as
// it turned out, changed nothing is taken back.
void moveOutOfHistory(const ProgramFiles& files, int entry);
// Entries beyond the runs kept go, oldest first.
void dropOldRuns(const ProgramFiles& files);

// The time now, as a RunDescription holds it.
std::u16string currentRunTime();

// One run of the history as it reads.
struct PastRun {
    int number = 0;            // 1: the last run
    std::optional<int> entry;  // nullopt: the rename log's run
    std::u16string log;        // the path of its log
    RenameLog::Status status = RenameLog::Status::Missing;
    SystemError error;  // why it is Unreadable
    std::optional<RunDescription> description;
    int renamed = 0;            // files its log renamed
    bool undone = false;        // its log is an undo's
    bool undoCutShort = false;  // an undo or redo of it was cut short (its scratch file is there)
};

// The runs, the last first. A log that cannot be read or is damaged is listed as such, the others
// as they are.
std::vector<PastRun> readPastRuns(const ProgramFiles& files);

}  // namespace yolt

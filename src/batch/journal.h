// The logs of a run as it writes them.
//
// The rename log is a journal: records are written ahead of the renames they describe, in
// batches, and a record whose rename fails is taken out again. So at every instant every rename
// made is in the log, in the order made. The count "n" follows the last rename; until it is
// there (a run cut short by a kill), the last records may describe renames that never happened,
// which the undo tells from the files on disk.
//
// A run's log is written beside the previous run's (ProgramFiles::pendingLog) and takes its place
// once the first rename has been made: until then, the previous run is the last change made, and
// its log stays what the undo reads.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>

#include "batch/failure.h"
#include "batch/log_file.h"
#include "batch/rename_log.h"
#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt {

class Disk;

// A rename about to be made: the paths it goes from and to.
struct PlannedRename {
    std::u16string_view from;
    std::u16string_view to;
};

class RunJournal {
  public:
    // How many records a batch holds at most: one write for this many renames.
    static constexpr std::size_t kBatch = 64;

    explicit RunJournal(const ProgramFiles& files) : files_(files) {}

    // Writes the records of the renames about to be made, in the order they will be made.
    [[nodiscard]] bool writeAhead(std::span<const PlannedRename> renames);
    // Records written ahead whose renames are still to be made.
    std::size_t waiting() const { return waiting_.size(); }
    // The rename of the first waiting record was made. The first one puts the run's log in place
    // of the previous run's; false when it cannot, and then no more renames may be made.
    [[nodiscard]] bool keep();
    // It was not: its record is taken out, and the records after it move up.
    void takeBack();
    // A rename to make before the waiting ones (a file put back after a step that failed): its
    // record goes in ahead of theirs. False when it could not be written.
    [[nodiscard]] bool writeNext(PlannedRename rename);
    // After the last rename: the records still waiting are dropped and the count is written. A
    // run that kept no rename leaves the previous run's log as it was. True when there is nothing
    // more to do.
    [[nodiscard]] bool finish();

    int count() const { return count_; }

  private:
    // A record written ahead: its lines after the header, which carries its number.
    struct Waiting {
        std::string entries;
        std::uint64_t size = 0;  // of the whole record in the log
    };
    // The waiting records numbered from `first` on, as the log holds them.
    static std::string bytesOf(std::size_t first, std::deque<Waiting>& waiting);
    bool rewriteWaiting();
    bool takePlace();

    const ProgramFiles& files_;
    std::optional<LogFile> log_;  // the pending log until the first rename is kept
    std::deque<Waiting> waiting_;
    std::uint64_t keptSize_ = 0;  // the log's size up to the last kept record
    int count_ = 0;
    bool damaged_ = false;  // records not taken back, or a log not in place: write no more
};

// A run killed between writing its log and that log taking the previous one's place left it
// beside the previous one. Its first record tells whether the run's first rename was made: then
// it becomes the rename log, else it is dropped and the previous log stands. The run and the undo
// settle it first thing, under the lock; nullopt when done, else the file that could not be
// settled and why. The program's files are on the real disk; `disk` holds the renamed files.
std::optional<FileProblem> settlePendingLog(const ProgramFiles& files, Disk& disk);

// The error log of a run or an undo: made with its first record, after the old one was removed.
// Each record holds "old", "new", the "reason" it failed and, where the system gave one, its own
// words for it ("detail").
class ErrorLog {
  public:
    explicit ErrorLog(std::u16string path) : path_(std::move(path)) {}
    // False when the record could not be written.
    [[nodiscard]] bool add(const FileOutcome& outcome);
    int count() const { return count_; }

  private:
    std::u16string path_;
    std::optional<LogFile> log_;
    int count_ = 0;
};

}  // namespace yolt

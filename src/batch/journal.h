// The logs of a run as it writes them.
//
// The rename log is a journal: records are written ahead of the renames they describe, in
// batches, and a record whose rename fails is taken out again. So at every instant every rename
// made is in the log, in the order made. The count "n" follows the last rename; until it is
// there (a run cut short by a kill), the last records may describe renames that never happened,
// which the undo tells from the files on disk.
//
// A run's log is written beside the previous run's (ProgramFiles::pendingLog) and takes its place
// once a rename stands (a file is under a new name): until then, the previous run is the last
// change made, and its log stays what the undo reads. A run killed in between is settled by the
// next run or undo (killed_run.h).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "batch/failure.h"
#include "batch/log_file.h"
#include "batch/rename_log.h"
#include "batch/run_plan.h"
#include "store/program_files.h"

namespace yolt {

// Every call is safe in any order, whatever failed before: a journal that can no longer say what
// its log holds writes nothing more, and then no rename may be made.
class RunJournal {
  public:
    // How many records a batch holds at most: one write for this many renames.
    static constexpr std::size_t kBatch = 64;

    // `writeFails`, for tests, is asked before each write to the log (adding, cutting, swapping):
    // true makes it fail as on a full disk.
    explicit RunJournal(const ProgramFiles& files, std::function<bool()> writeFails = {})
        : files_(files), writeFails_(std::move(writeFails)) {}

    // Writes the records of the renames about to be made, in the order they will be made.
    [[nodiscard]] bool writeAhead(std::span<const PlannedRename> renames);
    // Records written ahead whose renames are still to be made.
    std::size_t waiting() const { return waiting_.size(); }
    // Whether `rename` is the first waiting record.
    bool isNext(const PlannedRename& rename) const;
    // Makes `rename` the first waiting record, written ahead of the others unless it is already.
    // False when it could not be written: the rename may not be made.
    [[nodiscard]] bool writeNext(const PlannedRename& rename);
    // The rename of the first waiting record was made.
    void keep();
    // It was not: its record is taken out, and the records after it move up.
    void takeBack();
    // The renames kept leave a file under a new name: the run's log takes the previous run's place
    // unless it has already. Until then a run that changed nothing (a case change put back) leaves
    // the previous log as it was. False when it cannot: no more renames may be made.
    [[nodiscard]] bool stand();
    // The last two renames kept took a file to its temporary name and back: their records are
    // taken out. False when they stay, which says the same (the undo passes over such a pair).
    bool forgetPair();
    // After the last rename: the records still waiting are dropped and the count is written. A
    // run whose renames never stood leaves the previous run's log as it was. True when there is
    // nothing more to do.
    [[nodiscard]] bool finish();

  private:
    // A record written ahead: its rename's number, and where its lines after the header (which
    // carries its place in the log) are in `lines_`.
    struct Waiting {
        std::size_t number = kUnnumbered;
        std::size_t start = 0;
        std::size_t length = 0;
        std::uint64_t size = 0;  // of the whole record in the log
    };
    // The waiting records from the `from`-th on, numbered from `first`, as the log holds them.
    std::string bytesOf(std::size_t first, std::size_t from);
    Waiting waitingFor(const PlannedRename& rename);
    void dropFirst();
    bool rewriteWaiting();
    bool takePlace();
    bool writeFails() const;
    bool add(std::string_view bytes);
    bool truncate(std::uint64_t size);

    const ProgramFiles& files_;
    std::function<bool()> writeFails_;
    std::optional<LogFile> log_;  // the pending log until a rename stands
    std::deque<Waiting> waiting_;
    std::string lines_;  // of the waiting records, and of some that are not waiting any more
    std::uint64_t keptSize_ = 0;          // the log's size up to the last kept record
    std::uint64_t lastKept_[2] = {0, 0};  // the sizes of the last two kept records, last first
    int recent_ = 0;                      // how many of them are known
    int count_ = 0;
    bool placed_ = false;   // the log is the rename log
    bool stuck_ = false;    // it could not take its place, or be opened there again
    bool damaged_ = false;  // its end is not known (a record not taken back): write no more
};

}  // namespace yolt

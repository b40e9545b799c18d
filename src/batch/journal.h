// The logs of a run as it writes them.
//
// The rename log is a journal: records are written ahead of the renames they describe, in
// batches, and a record whose rename fails is taken out again. So at every instant every rename
// made is in the log, in the order made. The count "n" follows the last rename; until it is
// there (a run cut short by a kill), the last records may describe renames that never happened,
// which the undo tells from the files on disk.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>

#include "batch/failure.h"
#include "batch/log_file.h"
#include "batch/rename_log.h"
#include "store/program_files.h"

namespace yolt {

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

    // Writes the records of the renames about to be made, in the order they will be made. The
    // first write puts a new log in place of the previous run's, which until then stays as it
    // was.
    [[nodiscard]] bool writeAhead(std::span<const PlannedRename> renames);
    // Records written ahead whose renames are still to be made.
    std::size_t waiting() const { return waiting_.size(); }
    // The rename of the first waiting record was made.
    void keep();
    // It was not: its record is taken out, and the records after it move up.
    void takeBack();
    // After the last rename: the records still waiting are dropped and the count is written. A
    // run that kept no rename gives the previous run's log back. True when there is nothing more
    // to do.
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

    const ProgramFiles& files_;
    std::optional<LogFile> log_;
    std::optional<std::string> previous_;  // the previous run's log, until a rename was kept
    std::deque<Waiting> waiting_;
    std::uint64_t keptSize_ = 0;  // the log's size up to the last kept record
    int count_ = 0;
    bool damaged_ = false;  // records not taken back: write no more
};

// The error log of a run or an undo: made with its first record, after the old one was removed.
// Each record holds "old", "new" and the "reason" it failed.
class ErrorLog {
  public:
    explicit ErrorLog(std::u16string path) : path_(std::move(path)) {}
    // False when the record could not be written.
    [[nodiscard]] bool add(const RenameRecord& record, Failure failure);
    int count() const { return count_; }

  private:
    std::u16string path_;
    std::optional<LogFile> log_;
    int count_ = 0;
};

}  // namespace yolt

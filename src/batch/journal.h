// The logs of a run as it writes them. The rename log is a journal: each record is written
// before the rename it describes and taken back if the rename fails, so that at every instant
// every rename made is in the log, and only its last record can describe a rename that did not
// happen (when a kill came between the two). The count "n" follows the last rename.
#pragma once

#include <optional>
#include <string>

#include "batch/failure.h"
#include "batch/log_file.h"
#include "batch/rename_log.h"
#include "store/program_files.h"

namespace yolt {

class RunJournal {
  public:
    explicit RunJournal(const ProgramFiles& files) : files_(files) {}

    // Writes the record of the rename about to be made. The first one puts a new log in place of
    // the previous run's, which until then stays as it was.
    [[nodiscard]] bool write(const RenameRecord& record);
    // The rename of the record just written was made.
    void keep();
    // It was not: the record is taken back (the first one gives the previous run's log back).
    void takeBack();
    // After the last rename: the count written and everything handed to the disk. True when
    // nothing was logged.
    [[nodiscard]] bool finish();

    int count() const { return count_; }

  private:
    const ProgramFiles& files_;
    std::optional<LogFile> log_;
    std::optional<std::string> previous_;  // the previous run's log, until a rename was kept
    std::uint64_t before_ = 0;             // the log's size before the last record
    int count_ = 0;
    bool damaged_ = false;  // a record of a rename not made could not be taken back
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

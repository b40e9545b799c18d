// The error log of a run or an undo: made with its first record, after the old one was removed.
// Each record holds "old", "new", the "reason" it failed and, where the system gave one, its own
// words for it ("detail").
#pragma once

#include <optional>
#include <string>

#include "batch/log_file.h"
#include "batch/run_result.h"

namespace yolt {

class ErrorLog {
  public:
    explicit ErrorLog(std::u16string path) : path_(std::move(path)) {}
    // False when the record could not be written.
    [[nodiscard]] bool add(const FileOutcome& outcome);

  private:
    std::u16string path_;
    std::optional<LogFile> log_;
    int count_ = 0;
};

}  // namespace yolt

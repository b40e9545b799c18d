// What the rename loop tells the logs as it goes. A run's log (JournalLog) writes each rename's
// record ahead of it, a batch of the plan's renames at a time, and the files that failed to the
// error log; a preview's (PreviewLog) writes nothing, and whatever it is asked succeeds.
#pragma once

#include <cstddef>
#include <functional>

#include "batch/error_log.h"
#include "batch/journal.h"
#include "batch/run_plan.h"
#include "batch/run_result.h"
#include "store/program_files.h"

namespace yolt {

class RunLog {
  public:
    virtual ~RunLog() = default;
    // The step at `index` of `plan` is about to be carried out.
    virtual void beginStep(const RunPlan& plan, std::size_t index) = 0;
    // The record of `rename` is the next one, written ahead; false when it cannot be: the rename
    // may not be made.
    [[nodiscard]] virtual bool writeNext(const PlannedRename& rename) = 0;
    // The rename of the next record was made, or it was not (its record goes).
    virtual void keep() = 0;
    virtual void takeBack() = 0;
    // `rename` will not be tried: its record goes, if it was written ahead.
    virtual void drop(const PlannedRename& rename) = 0;
    // A file stands under a name the run gave it (see RunJournal::stand); false when the log
    // cannot say so: no more renames may be made.
    [[nodiscard]] virtual bool stand() = 0;
    // The last two renames kept took a file to its temporary name and back.
    virtual void forgetPair() = 0;
    // A file that failed.
    virtual void failed(const FileOutcome& outcome) = 0;
    // After the last rename; false when the rename log's count could not be written.
    [[nodiscard]] virtual bool finish() = 0;
};

class PreviewLog : public RunLog {
  public:
    void beginStep(const RunPlan&, std::size_t) override {}
    bool writeNext(const PlannedRename&) override { return true; }
    void keep() override {}
    void takeBack() override {}
    void drop(const PlannedRename&) override {}
    bool stand() override { return true; }
    void forgetPair() override {}
    void failed(const FileOutcome&) override {}
    bool finish() override { return true; }
};

// The rename log (a RunJournal) and the error log of a run.
class JournalLog : public RunLog {
  public:
    // `writeFails`: see RunJournal.
    JournalLog(const ProgramFiles& files, std::function<bool()> writeFails)
        : journal_(files, std::move(writeFails)), errors_(files.errorLog) {}

    void beginStep(const RunPlan& plan, std::size_t index) override;
    bool writeNext(const PlannedRename& rename) override { return journal_.writeNext(rename); }
    void keep() override { journal_.keep(); }
    void takeBack() override { journal_.takeBack(); }
    void drop(const PlannedRename& rename) override;
    bool stand() override { return journal_.stand(); }
    void forgetPair() override { static_cast<void>(journal_.forgetPair()); }
    // The outcome is in the result whether or not its record could be written.
    void failed(const FileOutcome& outcome) override { static_cast<void>(errors_.add(outcome)); }
    bool finish() override { return journal_.finish(); }

  private:
    RunJournal journal_;
    ErrorLog errors_;
};

}  // namespace yolt

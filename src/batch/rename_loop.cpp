#include "batch/rename_loop.h"

#include "batch/rename_overlay.h"

namespace yolt {
namespace {

class RenameLoop {
  public:
    RenameLoop(RunPlan& plan, Disk& disk, RunLog& log, RunResult& result)
        : plan_(plan), disk_(disk), log_(log), result_(result), overlay_(disk) {}

    void run(const std::function<bool()>& stopRequested) {
        // The targets become the outcomes: the loop corrects them as it goes, and they end with
        // the last target it reached.
        std::vector<FileOutcome>& outcomes = plan_.targets;
        result_.interrupted = plan_.stopped;
        result_.notReached = static_cast<int>(plan_.unplanned);
        // Asked before each file, target or not.
        const auto stop = [&] {
            result_.interrupted = result_.interrupted || (stopRequested && stopRequested());
            return result_.interrupted;
        };
        const auto passOver = [&](std::size_t notTargets) {
            for (std::size_t i = 0; i < notTargets && !stop(); ++i) {
                ++result_.notTarget;
            }
        };
        bool goOn = !result_.interrupted;
        while (goOn && reached_ < outcomes.size()) {
            passOver(plan_.steps[reached_].notTargetsBefore);
            goOn = !stop() && carryOut(reached_);
        }
        if (goOn) {
            passOver(plan_.notTargetsAfter);
        }
        result_.notReached += static_cast<int>(outcomes.size() - reached_);
        outcomes.resize(reached_);
        result_.outcomes = std::move(outcomes);
        if (result_.trouble == LogTrouble::None && !log_.finish()) {
            result_.trouble = LogTrouble::CountNotWritten;
        }
    }

  private:
    // False when no more renames may be made.
    bool carryOut(std::size_t index) {
        reached_ = index + 1;
        FileOutcome& outcome = plan_.targets[index];
        const StepRenames renames = renamesOf(plan_, index);
        if (renames.count != 0) {
            log_.beginStep(plan_, index);
            const RenameStatus status =
                renames.count == 1
                    ? renameOnce(outcome.path, outcome.newPath, renames.renames[0])
                    : renameThrough(outcome, plan_.temporaries[plan_.steps[index].temporary],
                                    renames);
            outcome.failure = status.failure;
            outcome.system = status.system;
        }
        if (outcome.renamed()) {
            ++result_.renamed;
        } else {
            ++result_.failed;
            log_.failed(outcome);
        }
        return result_.trouble == LogTrouble::None;
    }

    // A change of letter case, through a temporary name. Where the second rename fails, the file
    // goes back to its own name.
    RenameStatus renameThrough(const FileOutcome& step, const std::u16string& temporary,
                               const StepRenames& renames) {
        RenameStatus status = renameOnce(step.path, temporary, renames.renames[0], false);
        if (status.failure != Failure::None) {
            log_.drop(renames.renames[1]);
            return status;
        }
        status = renameOnce(temporary, step.newPath, renames.renames[1]);
        // Made, yet the file is not found by its new name: it is nowhere the run can say. (A file
        // system that shows names in letters of its own finds it, and that is the rename made.)
        if (status.failure == Failure::None && !disk_.exists(step.newPath)) {
            status = {Failure::RenameFailed, {}};
        }
        if (status.failure != Failure::None) {
            putBack(temporary, step.path);
        }
        return status;
    }

    // One rename, its record written ahead and then kept or taken back. `leavesFile`: the rename
    // leaves the file under a new name (not the first step of a case change), so the run's log
    // must take the previous one's place.
    RenameStatus renameOnce(const std::u16string& from, const std::u16string& to,
                            const PlannedRename& record, bool leavesFile = true) {
        if (!log_.writeNext(record)) {
            return {Failure::LogWriteFailed, {}};
        }
        RenameStatus status = disk_.rename(from, to);
        if (status.failure != Failure::None) {
            log_.takeBack();
        } else {
            log_.keep();
            if (leavesFile) {
                stand();
            }
        }
        if (status.failure == Failure::TargetExists || status.failure == Failure::Missing) {
            status.failure = explained(from, to, status.failure);
        }
        return status;
    }

    // Made, and in the run's log, which could not take the old one's place: the next run or undo
    // puts it there. Nothing more is renamed meanwhile.
    void stand() {
        if (!log_.stand()) {
            result_.trouble = LogTrouble::LogNotInPlace;
        }
    }

    // A file left under its temporary name goes back to its own, logged like any rename, and
    // then the two renames are as if never made. Where it cannot, it stays, and the log (made
    // to take the previous one's place) says where it is.
    void putBack(const std::u16string& temporary, const std::u16string& original) {
        if (!disk_.nameStands(temporary) ||
            renameOnce(temporary, original, {temporary, original}, false).failure !=
                Failure::None) {
            stand();
        } else {
            log_.forgetPair();
        }
    }

    // Tells a failure more exactly from the renames made so far, which are taken into the
    // overlay only when a failure needs them, so a run without failures pays nothing for it.
    Failure explained(const std::u16string& from, const std::u16string& to, Failure failure) {
        for (; noted_ + 1 < reached_; ++noted_) {
            const FileOutcome& done = plan_.targets[noted_];
            if (done.renamed()) {
                overlay_.note(done.path, done.newPath);
            }
        }
        return overlay_.explain(from, to, failure);
    }

    RunPlan& plan_;
    Disk& disk_;
    RunLog& log_;
    RunResult& result_;
    RenameOverlay overlay_;
    std::size_t reached_ = 0;  // targets begun: the outcomes before the last are final
    std::size_t noted_ = 0;    // outcomes taken into the overlay
};

}  // namespace

void carryOut(RunPlan& plan, Disk& disk, RunLog& log, const std::function<bool()>& stopRequested,
              RunResult& result) {
    RenameLoop(plan, disk, log, result).run(stopRequested);
}

}  // namespace yolt

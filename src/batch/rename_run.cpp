#include "batch/rename_run.h"

#include <algorithm>
#include <optional>

#include "batch/case_steps.h"
#include "batch/file_list.h"
#include "batch/journal.h"
#include "batch/killed_run.h"
#include "batch/own_files.h"
#include "batch/path_order.h"
#include "batch/program_lock.h"
#include "batch/real_disk.h"
#include "batch/rename_overlay.h"
#include "batch/rename_plan.h"
#include "batch/simulated_disk.h"
#include "engine/letter_case.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

struct RunLogs {
    RunJournal journal;
    ErrorLog errors;
};

// What to do with one collected path, decided before anything on disk is touched.
struct Step {
    enum class Kind { NotTarget, Fail, Rename };
    Kind kind = Kind::NotTarget;
    std::u16string newPath;
    RenameStatus status;
    // A rename of letter case only goes through this name: where names ignore case, renaming a
    // file to its own name in other letters may do nothing at all (Wine reports it done).
    std::u16string temporary;
};

void inNaturalOrder(std::vector<CollectedPath>& entries) {
    std::vector<std::u16string_view> paths;
    paths.reserve(entries.size());
    for (const CollectedPath& entry : entries) {
        paths.push_back(entry.path);
    }
    std::vector<CollectedPath> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t index : naturalPathOrder(paths)) {
        sorted.push_back(std::move(entries[index]));
    }
    entries = std::move(sorted);
}

// The loop both the run and the preview go through; `logs` is null for the preview.
class RenameLoop {
  public:
    RenameLoop(const RunRequest& request, const RenameRule& rule, Disk& disk, RunLogs* logs,
               RunResult& result)
        : request_(request),
          rule_(rule),
          disk_(disk),
          logs_(logs),
          result_(result),
          overlay_(disk) {}

    void run() {
        own_ = OwnFiles(request_.files, disk_);
        FileList list;
        list.limit = request_.fileLimit;
        for (const std::u16string& path : request_.paths) {
            collectFiles(disk_, own_, path, list, request_.stopRequested);
        }
        if (list.full()) {
            result_.refusal = RunResult::Refusal::TooManyFiles;
            return;
        }
        if (request_.naturalOrder) {
            inNaturalOrder(list.entries);
        }
        paths_ = &list.entries;
        RenamePlans planned = planRenames(rule_, list.entries, request_.stopRequested);
        steps_.reserve(list.entries.size());
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            steps_.push_back(stepFor(list.entries[i], std::move(planned.plans[i])));
        }
        result_.outcomes.reserve(list.entries.size());
        result_.interrupted = list.stopped || planned.stopped;
        result_.notReached = static_cast<int>(planned.unplanned);
        std::size_t next = 0;
        for (; next < steps_.size() && !result_.interrupted; ++next) {
            if (request_.stopRequested && request_.stopRequested()) {
                result_.interrupted = true;
                break;
            }
            if (!carryOut(next)) {
                ++next;
                break;
            }
        }
        for (; next < steps_.size(); ++next) {
            if (steps_[next].kind != Step::Kind::NotTarget) {
                ++result_.notReached;
            }
        }
        if (logs_ != nullptr && result_.trouble == LogTrouble::None && !logs_->journal.finish()) {
            result_.trouble = LogTrouble::CountNotWritten;
        }
    }

  private:
    Step stepFor(const CollectedPath& entry, std::optional<RenamePlan> plan) {
        if (!entry.isFile()) {
            return {Step::Kind::Fail, entry.path, {entry.failure, entry.error}, {}};
        }
        if (!plan) {
            return {};
        }
        if (plan->failure == Failure::None && own_.holds(plan->newPath, disk_)) {
            plan->failure = Failure::OwnFile;
        }
        if (plan->failure != Failure::None) {
            return {Step::Kind::Fail, std::move(plan->newPath), {plan->failure, {}}, {}};
        }
        std::u16string temporary;
        if (renamesCaseOnly(entry.path, plan->newPath)) {
            std::optional<std::u16string> free = temporaryFor(entry.path);
            if (!free) {
                return {
                    Step::Kind::Fail, std::move(plan->newPath), {Failure::RenameFailed, {}}, {}};
            }
            temporary = std::move(*free);
        }
        return {Step::Kind::Rename, std::move(plan->newPath), {}, std::move(temporary)};
    }

    // The new name is the file's own name in other letters, which a file system that ignores
    // case finds as the file itself.
    bool renamesCaseOnly(const std::u16string& from, const std::u16string& to) {
        const std::u16string_view oldName = namePart(from);
        const std::u16string_view newName = namePart(to);
        // Case changes never change a length: most renames are told apart by it alone.
        return oldName.size() == newName.size() && oldName != newName &&
               lowerCase(oldName) == lowerCase(newName) && disk_.exists(to) &&
               disk_.sameFile(from, to);
    }

    // A name beside `path` that no file has, nor the program's own files; nullopt when there is
    // none to be had.
    std::optional<std::u16string> temporaryFor(const std::u16string& path) {
        const std::u16string_view name = namePart(path);
        for (int attempt = 1; attempt < 1000; ++attempt) {
            std::u16string candidate = withName(path, temporaryName(name, attempt));
            if (fitsPathLimit(candidate) && !disk_.exists(candidate) &&
                !own_.holds(candidate, disk_)) {
                return candidate;
            }
        }
        return std::nullopt;
    }

    // The step's paths go to its outcome: no later step looks at them. False when no more
    // renames may be made.
    bool carryOut(std::size_t index) {
        Step& step = steps_[index];
        std::u16string& path = (*paths_)[index].path;
        switch (step.kind) {
            case Step::Kind::NotTarget:
                ++result_.notTarget;
                return true;
            case Step::Kind::Fail:
                finish({std::move(path), std::move(step.newPath), step.status.failure,
                        step.status.system});
                return true;
            case Step::Kind::Rename:
                break;
        }
        const RenameStatus status = rename(index);
        finish({std::move(path), std::move(step.newPath), status.failure, status.system});
        return result_.trouble == LogTrouble::None;
    }

    // The renames of a step as the journal records them: one, or two through a temporary name.
    std::vector<PlannedRename> renamesOf(std::size_t index) const {
        const Step& step = steps_[index];
        const std::u16string& from = (*paths_)[index].path;
        if (step.temporary.empty()) {
            return {{from, step.newPath}};
        }
        return {{from, step.temporary}, {step.temporary, step.newPath}};
    }

    // The renames from `index` on, as many as a batch of the journal holds.
    std::vector<PlannedRename> renamesFrom(std::size_t index) const {
        std::vector<PlannedRename> renames;
        for (std::size_t i = index; i < steps_.size() && renames.size() < RunJournal::kBatch; ++i) {
            if (steps_[i].kind == Step::Kind::Rename) {
                const std::vector<PlannedRename> step = renamesOf(i);
                renames.insert(renames.end(), step.begin(), step.end());
            }
        }
        return renames;
    }

    RenameStatus rename(std::size_t index) {
        const std::u16string& from = (*paths_)[index].path;
        const std::u16string& to = steps_[index].newPath;
        const std::u16string& temporary = steps_[index].temporary;
        if (logs_ != nullptr && logs_->journal.waiting() == 0) {
            // One write for the renames of many files; where it cannot be made (a full disk),
            // each rename's own record may still be.
            static_cast<void>(logs_->journal.writeAhead(renamesFrom(index)));
        }
        if (temporary.empty()) {
            return renameOnce(from, to, true);
        }
        RenameStatus status = renameOnce(from, temporary, false);
        if (status.failure != Failure::None) {
            if (logs_ != nullptr && logs_->journal.isNext({temporary, to})) {
                logs_->journal.takeBack();  // the second step's record
            }
            return status;
        }
        status = renameOnce(temporary, to, true);
        // Made, yet the file is not found by its new name: it is nowhere the run can say. (A file
        // system that shows names in letters of its own finds it, and that is the rename made.)
        if (status.failure == Failure::None && !disk_.exists(to)) {
            status = {Failure::RenameFailed, {}};
        }
        if (status.failure != Failure::None) {
            putBack(temporary, from);
        }
        return status;
    }

    // One rename, its record written ahead and then kept or taken back. `leavesFile`: the rename
    // leaves the file under a new name (not the first step of a case change), so the run's log
    // must take the previous one's place.
    RenameStatus renameOnce(const std::u16string& from, const std::u16string& to, bool leavesFile) {
        if (logs_ != nullptr && !logs_->journal.writeNext({from, to})) {
            return {Failure::LogWriteFailed, {}};
        }
        RenameStatus status = disk_.rename(from, to);
        if (logs_ != nullptr) {
            if (status.failure != Failure::None) {
                logs_->journal.takeBack();
            } else {
                logs_->journal.keep();
                if (leavesFile) {
                    stand();
                }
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
        if (logs_ != nullptr && !logs_->journal.stand()) {
            result_.trouble = LogTrouble::LogNotInPlace;
        }
    }

    // A file left under its temporary name goes back to its own, logged like any rename, and
    // then the two renames are as if never made. Where it cannot, it stays, and the log says
    // where it is.
    void putBack(const std::u16string& temporary, const std::u16string& original) {
        if (!disk_.nameStands(temporary) ||
            renameOnce(temporary, original, false).failure != Failure::None) {
            stand();
        } else if (logs_ != nullptr) {
            logs_->journal.forgetPair();
        }
    }

    // Tells a failure more exactly from the renames made so far, which are taken into the
    // overlay only when a failure needs them, so a run without failures pays nothing for it.
    Failure explained(const std::u16string& from, const std::u16string& to, Failure failure) {
        for (; noted_ < result_.outcomes.size(); ++noted_) {
            const FileOutcome& done = result_.outcomes[noted_];
            if (done.renamed()) {
                overlay_.note(done.path, done.newPath);
            }
        }
        return overlay_.explain(from, to, failure);
    }

    void finish(FileOutcome outcome) {
        if (outcome.renamed()) {
            ++result_.renamed;
        } else {
            ++result_.failed;
            if (logs_ != nullptr) {
                // The outcome is in the result whether or not its record could be written.
                static_cast<void>(logs_->errors.add(outcome));
            }
        }
        result_.outcomes.push_back(std::move(outcome));
    }

    const RunRequest& request_;
    const RenameRule& rule_;
    Disk& disk_;
    RunLogs* logs_;
    RunResult& result_;
    OwnFiles own_;
    std::vector<CollectedPath>* paths_ = nullptr;
    std::vector<Step> steps_;
    RenameOverlay overlay_;
    std::size_t noted_ = 0;  // outcomes taken into the overlay
};

// The request's rule, or nullopt with the refusal put in `result`.
std::optional<RenameRule> ruleOf(const RunRequest& request, RunResult& result) {
    RuleResult parsed = parseRule(request.search, request.replace);
    if (RuleError* error = std::get_if<RuleError>(&parsed)) {
        result.refusal = RunResult::Refusal::Rule;
        result.ruleError = std::move(*error);
        return std::nullopt;
    }
    return std::get<RenameRule>(std::move(parsed));
}

// The rename log must be there to be replaced, or not there at all: a log that cannot even be
// read would stand in the way of the run's own at its first rename.
std::optional<FileProblem> unreadableLog(const ProgramFiles& files) {
    const FileRead probe = probeFile(files.renameLog);
    if (probe.status == FileRead::Status::Unreadable) {
        return FileProblem{files.renameLog, probe.error};
    }
    return std::nullopt;
}

}  // namespace

RunResult runRename(const RunRequest& request, Disk& disk) {
    RunResult result;
    const std::optional<RenameRule> rule = ruleOf(request, result);
    if (!rule) {
        return result;
    }
    const ProgramFiles& files = request.files;
    const std::optional<FileLock> lock = lockProgramFiles(files, result);
    if (!lock) {
        return result;
    }
    [[maybe_unused]] const bool removed = deleteFile(files.errorLog);  // often there is none
    result.problem = settlePendingLog(files, disk);
    if (!result.problem) {
        result.problem = unreadableLog(files);
    }
    if (result.problem) {
        result.refusal = RunResult::Refusal::LogUnreadable;
    } else {
        // A file a killed run left half renamed would otherwise be renamed like any other, and
        // its undo lost.
        settleUnfinishedLog(files, disk);
        RunLogs logs{RunJournal(files, request.logWriteFails), ErrorLog(files.errorLog)};
        RenameLoop(request, *rule, disk, &logs, result).run();
    }
    result.buttons = logButtonsFor(files);
    return result;
}

RunResult runRename(const RunRequest& request) {
    RealDisk disk;
    return runRename(request, disk);
}

RunResult previewRename(const RunRequest& request, Disk& disk) {
    RunResult result;
    result.command = RunResult::Command::Preview;
    const std::optional<RenameRule> rule = ruleOf(request, result);
    if (!rule) {
        return result;
    }
    SimulatedDisk simulated(disk);
    RenameLoop(request, *rule, simulated, nullptr, result).run();
    return result;
}

RunResult previewRename(const RunRequest& request) {
    RealDisk disk;
    return previewRename(request, disk);
}

}  // namespace yolt

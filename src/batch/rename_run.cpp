#include "batch/rename_run.h"

#include <optional>

#include "batch/file_list.h"
#include "batch/journal.h"
#include "batch/own_files.h"
#include "batch/rename_overlay.h"
#include "batch/rename_plan.h"
#include "platform/file_lock.h"
#include "platform/files.h"

namespace yolt {
namespace {

struct RunLogs {
    RunJournal journal;
    ErrorLog errors;
};

// The loop both the run and the preview go through; `logs` is null for the preview.
class RenameLoop {
  public:
    RenameLoop(const RunRequest& request, const RenameRule& rule, Disk& disk, RunLogs* logs,
               RunResult& result)
        : request_(request), rule_(rule), disk_(disk), logs_(logs), result_(result) {}

    void run() {
        RunResult& result = result_;
        own_ = OwnFiles(request_.files, disk_);
        FileList list;
        for (const std::u16string& path : request_.paths) {
            collectFiles(disk_, own_, path, list);
        }
        if (list.full()) {
            result.refusal = RunResult::Refusal::TooManyFiles;
            result.message = RunMessage::TooManyFiles;
            return;
        }
        for (const CollectedPath& entry : list.entries) {
            if (request_.stopRequested && request_.stopRequested()) {
                result.interrupted = true;
                break;
            }
            step(entry);
        }
        if (logs_ != nullptr && !logs_->journal.finish()) {
            result.trouble = LogTrouble::CountNotWritten;
        }
        if (result.failed > 0 || result.trouble != LogTrouble::None) {
            result.message = RunMessage::Errors;
        } else if (result.renamed == 0) {
            result.message = RunMessage::NothingFound;
        }
    }

  private:
    void step(const CollectedPath& entry) {
        if (entry.unreadableFolder) {
            return finish({entry.path, entry.path, Failure::UnreadableFolder});
        }
        std::optional<RenamePlan> plan = planRename(rule_, entry.path);
        if (!plan) {
            ++result_.notTarget;
            return;
        }
        Failure failure = plan->failure;
        if (failure == Failure::None && own_.holds(plan->newPath, disk_)) {
            failure = Failure::OwnFile;
        }
        if (failure == Failure::None) {
            failure = rename(entry.path, plan->newPath);
        }
        finish({entry.path, std::move(plan->newPath), failure});
    }

    Failure rename(const std::u16string& from, const std::u16string& to) {
        if (logs_ != nullptr && !logs_->journal.write({from, to})) {
            return Failure::LogWriteFailed;
        }
        const Failure failure = disk_.rename(from, to);
        if (logs_ != nullptr) {
            failure == Failure::None ? logs_->journal.keep() : logs_->journal.takeBack();
        }
        if (failure == Failure::TargetExists || failure == Failure::Missing) {
            return explained(from, to, failure);
        }
        return failure;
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
                static_cast<void>(
                    logs_->errors.add({outcome.path, outcome.newPath}, outcome.failure));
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
    RenameOverlay overlay_;
    std::size_t noted_ = 0;  // outcomes taken into the overlay
};

}  // namespace

RunResult runRename(const RunRequest& request, Disk& disk) {
    RunResult result;
    RuleResult parsed = parseRule(request.search, request.replace);
    if (RuleError* error = std::get_if<RuleError>(&parsed)) {
        result.refusal = RunResult::Refusal::Rule;
        result.ruleError = std::move(*error);
        return result;
    }
    const ProgramFiles& files = request.files;
    // Without a lock file (a folder that cannot be written) the logs cannot be written either, and
    // no file is renamed without its record.
    const FileLock lock = FileLock::tryAcquire(files.lock);
    if (lock.status() == FileLock::Status::Busy) {
        result.refusal = RunResult::Refusal::Busy;
        result.message = RunMessage::Busy;
        return result;
    }
    [[maybe_unused]] const bool removed = deleteFile(files.errorLog);  // often there is none
    RunLogs logs{RunJournal(files), ErrorLog(files.errorLog)};
    RenameLoop(request, std::get<RenameRule>(parsed), disk, &logs, result).run();
    result.buttons = logButtonsFor(files);
    return result;
}

RunResult runRename(const RunRequest& request) {
    RealDisk disk;
    return runRename(request, disk);
}

RunResult previewRename(const RunRequest& request) {
    RunResult result;
    RuleResult parsed = parseRule(request.search, request.replace);
    if (RuleError* error = std::get_if<RuleError>(&parsed)) {
        result.refusal = RunResult::Refusal::Rule;
        result.ruleError = std::move(*error);
        return result;
    }
    SimulatedDisk disk;
    RenameLoop(request, std::get<RenameRule>(parsed), disk, nullptr, result).run();
    return result;
}

}  // namespace yolt

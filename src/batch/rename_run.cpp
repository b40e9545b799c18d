#include "batch/rename_run.h"

#include <optional>

#include "batch/killed_run.h"
#include "batch/real_disk.h"
#include "batch/rename_loop.h"
#include "batch/run_log.h"
#include "batch/run_plan.h"
#include "batch/simulated_disk.h"
#include "platform/files.h"

namespace yolt {
namespace {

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

// Plans the run, and carries the plan out on `disk` in `log`.
void run(const RunRequest& request, const RenameRule& rule, Disk& disk, RunLog& log,
         RunResult& result) {
    RunPlan plan = planRun(request, rule, disk);
    if (plan.tooManyFiles) {
        result.refusal = RunResult::Refusal::TooManyFiles;
        return;
    }
    carryOut(plan, disk, log, request.stopRequested, result);
}

}  // namespace

RunResult runRename(const RunRequest& request, Disk& disk) {
    RunResult result;
    const std::optional<RenameRule> rule = ruleOf(request, result);
    if (!rule) {
        return result;
    }
    const ProgramFiles& files = request.files;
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
        JournalLog log(files, request.logWriteFails);
        run(request, *rule, disk, log, result);
    }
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
    PreviewLog log;
    run(request, *rule, simulated, log, result);
    return result;
}

RunResult previewRename(const RunRequest& request) {
    RealDisk disk;
    return previewRename(request, disk);
}

}  // namespace yolt

#include "operations/going_back.h"

#include "batch/error_log.h"
#include "batch/killed_run.h"
#include "batch/real_disk.h"
#include "batch/undo.h"
#include "operations/program_lock.h"
#include "platform/files.h"

namespace yolt::operations {
namespace {

using Refusal = RunResult::Refusal;

bool standsUndone(const PastRun& run) {
    return readRenameLog(run.log, false).direction == LogDirection::Back;
}

std::u16string scratchOf(const ProgramFiles& files, const PastRun& run) {
    return run.entry ? historyScratch(files, *run.entry) : files.undoScratch;
}

// One step's result added to the whole's. True when the way goes on.
bool merged(RunResult& whole, RunResult step) {
    for (FileOutcome& outcome : step.outcomes) {
        whole.outcomes.push_back(std::move(outcome));
    }
    whole.renamed += step.renamed;
    whole.failed += step.failed;
    whole.notReached += step.notReached;
    whole.missingRecords += step.missingRecords;
    whole.interrupted = whole.interrupted || step.interrupted;
    if (step.trouble != LogTrouble::None) {
        whole.trouble = step.trouble;
    }
    if (step.refusal != Refusal::None && step.refusal != Refusal::NothingToUndo) {
        whole.refusal = step.refusal;
        whole.problem = std::move(step.problem);
    }
    // A log that was not swapped for its undo's leaves the run neither done nor undone: the runs
    // before it wait until it is finished.
    return !step.interrupted && whole.refusal == Refusal::None &&
           step.trouble != LogTrouble::RedoNotWritten;
}

// Takes `run` to the state `undone`, finishing first an undo or redo of it that was cut short.
// True when the way goes on.
bool takeTo(const GoBackRequest& request, Disk& disk, ErrorLog& errors, const PastRun& run,
            bool undone, RunResult& whole, bool& anything) {
    const UndoRequest step{.files = request.files,
                           .stopRequested = request.stopRequested,
                           .historyEntry = run.entry,
                           .errors = &errors};
    // An undo cut short is finished first, whichever way it went; then the run is turned round
    // if it still needs to be.
    if (fileExists(scratchOf(request.files, run))) {
        anything = true;
        if (!merged(whole, undoLast(step, disk))) {
            return false;
        }
    }
    if (!fileExists(run.log) || standsUndone(run) == undone) {
        return true;
    }
    anything = true;
    return merged(whole, undoLast(step, disk));
}

Report goTo(const GoBackRequest& request, Disk& disk, bool back) {
    RunResult result{.command = RunResult::Command::Undo};
    result.direction = back ? UndoDirection::Undo : UndoDirection::Redo;
    const std::optional<FileLock> lock = lockProgramFiles(request.files, result);
    if (!lock) {
        return judged(std::move(result), request.files);
    }
    // A run killed around its log's move into the history is settled before the history is read.
    if (std::optional<FileProblem> problem = settlePendingLog(request.files, disk)) {
        result.refusal = Refusal::LogUnreadable;
        result.problem = std::move(problem);
        return judged(std::move(result), request.files);
    }
    const std::vector<PastRun> runs = readPastRuns(request.files);
    if (request.number < 1 || request.number > static_cast<int>(runs.size())) {
        result.refusal = Refusal::NoSuchRun;
        result.runsKept = static_cast<int>(runs.size());
        return judged(std::move(result), request.files);
    }
    [[maybe_unused]] const bool removed = deleteFile(request.files.errorLog);  // often none
    ErrorLog errors(request.files.errorLog);
    bool anything = false;
    const int last = request.number - 1;
    for (int i = 0; i <= last; ++i) {
        const PastRun& run = runs[static_cast<std::size_t>(back ? i : last - i)];
        if (run.status == RenameLog::Status::Unreadable ||
            run.status == RenameLog::Status::Damaged) {
            result.refusal = run.status == RenameLog::Status::Damaged ? Refusal::LogDamaged
                                                                      : Refusal::LogUnreadable;
            result.problem = FileProblem{run.log, run.error};
            break;
        }
        if (!takeTo(request, disk, errors, run, back, result, anything)) {
            break;
        }
    }
    if (!anything && result.refusal == Refusal::None) {
        result.refusal = Refusal::NothingToUndo;
    }
    Report report = judged(std::move(result), request.files);
    report.buttons = logButtonsFor(request.files);
    return report;
}

}  // namespace

Report undoTo(const GoBackRequest& request, Disk& disk) {
    return goTo(request, disk, true);
}

Report undoTo(const GoBackRequest& request) {
    RealDisk disk;
    return undoTo(request, disk);
}

Report redoTo(const GoBackRequest& request, Disk& disk) {
    return goTo(request, disk, false);
}

Report redoTo(const GoBackRequest& request) {
    RealDisk disk;
    return redoTo(request, disk);
}

std::vector<PastRun> pastRuns(const ProgramFiles& files) {
    return readPastRuns(files);
}

}  // namespace yolt::operations

#include "operations/renaming.h"

#include <variant>

#include "batch/real_disk.h"
#include "facts/file_facts_reader.h"
#include "operations/program_lock.h"

namespace yolt::operations {
namespace {

// A rule is told wrong even while another run works: the user can mend it at once.
std::optional<RunResult> refusedRule(const RunRequest& request) {
    RuleResult parsed = parseRule(request.search, request.replace);
    if (RuleError* error = std::get_if<RuleError>(&parsed)) {
        return RunResult{.refusal = RunResult::Refusal::Rule, .ruleError = std::move(*error)};
    }
    return std::nullopt;
}

// A run that renamed something puts its texts at the top of the history as the settings file holds
// it now, not as it was when the caller read it.
void rememberTexts(Report& report, const RunRequest& request) {
    if (report.result.renamed == 0) {
        return;
    }
    HistoryTable history = loadHistory(request.files.settings);
    report.historyWritten =
        updateHistory(history, request.search, request.replace, request.files.settings);
    report.history = std::move(history);
}

// The times a new name shows are the files' own, unless the caller reads them itself (the preview,
// which keeps them while it keeps its listing).
RunRequest withFactsReader(const RunRequest& request) {
    RunRequest withReader = request;
    if (!withReader.readFacts) {
        withReader.readFacts = readFileFacts;
    }
    return withReader;
}

}  // namespace

Report run(const RunRequest& request, Disk& disk) {
    if (std::optional<RunResult> refused = refusedRule(request)) {
        return judged(std::move(*refused), request.files);
    }
    RunResult busy;
    const std::optional<FileLock> lock = lockProgramFiles(request.files, busy);
    if (!lock) {
        return judged(std::move(busy), request.files);
    }
    Report report = judged(runRename(withFactsReader(request), disk), request.files);
    rememberTexts(report, request);
    report.buttons = logButtonsFor(request.files);
    return report;
}

Report run(const RunRequest& request) {
    RealDisk disk;
    return run(request, disk);
}

Report preview(const RunRequest& request, Disk& disk) {
    return judged(previewRename(withFactsReader(request), disk), request.files);
}

Report preview(const RunRequest& request) {
    RealDisk disk;
    return preview(request, disk);
}

Report undo(const UndoRequest& request, Disk& disk) {
    RunResult busy{.command = RunResult::Command::Undo};
    const std::optional<FileLock> lock = lockProgramFiles(request.files, busy);
    if (!lock) {
        return judged(std::move(busy), request.files);
    }
    Report report = judged(undoLast(request, disk), request.files);
    report.buttons = logButtonsFor(request.files);
    return report;
}

Report undo(const UndoRequest& request) {
    RealDisk disk;
    return undo(request, disk);
}

}  // namespace yolt::operations

#include "cli/conversion.h"

#include "batch/rename_run.h"
#include "batch/undo.h"
#include "cli/console.h"
#include "cli/display.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "platform/interruption.h"
#include "platform/text.h"
#include "settings/history.h"

namespace yolt::cli {
namespace {

void printMessage(const std::string& text) {
    if (!text.empty()) {
        print(Stream::Error, text + "\n");
    }
}

void printNote(const std::string& text) {
    print(Stream::Error, "yolt: " + text + "\n");
}

std::string shownPath(const std::u16string& path) {
    return toUtf8(displayName(path));
}

bool stopRequested() {
    return interruption() != Interruption::None;
}

// 128 + the signal's number, as a shell reports a program it ended.
int interruptedStatus() {
    switch (interruption()) {
        case Interruption::HangUp:
            return 129;
        case Interruption::Terminate:
            return 143;
        case Interruption::Interrupt:
        case Interruption::None:
            break;
    }
    return 130;
}

// What the result says beyond its files and its summary: each what went wrong, in a line.
std::vector<std::string> notesOn(const RunResult& result, const ProgramFiles& files) {
    std::vector<std::string> notes;
    if (result.problem) {
        const std::string path = shownPath(result.problem->path);
        const std::string why = systemReason(result.problem->system);
        switch (result.refusal) {
            case RunResult::Refusal::NoLock:
                notes.push_back(say(Phrase::NoLock, {path, why}));
                break;
            case RunResult::Refusal::NoScratch:
                notes.push_back(say(Phrase::NoScratch, {path, why}));
                break;
            case RunResult::Refusal::LogDamaged:
                notes.push_back(say(Phrase::LogDamaged, {path}));
                break;
            default:
                notes.push_back(say(Phrase::LogUnreadable, {path, why}));
                break;
        }
    }
    switch (result.trouble) {
        case LogTrouble::None:
            break;
        case LogTrouble::CountNotWritten:
            notes.push_back(say(Phrase::CountNotWritten, {shownPath(files.renameLog)}));
            break;
        case LogTrouble::LogNotInPlace:
            notes.push_back(say(Phrase::LogNotInPlace, {shownPath(files.renameLog)}));
            break;
        case LogTrouble::RedoNotWritten:
            notes.push_back(say(Phrase::RedoNotWritten, {shownPath(files.undoScratch)}));
            break;
    }
    if (result.missingRecords > 0) {
        notes.push_back(say(Phrase::MissingRecords, {std::to_string(result.missingRecords)}));
    }
    if (result.refusal == RunResult::Refusal::NothingToUndo) {
        notes.push_back(say(Phrase::NothingToUndo));
    }
    return notes;
}

// What every command shows of its result, and its exit status. A preview's summary says what
// would fail: the run's message would only alarm. Where a note says what went wrong, the
// message, which only says that something did, would add nothing.
int finish(const RunResult& result, const ProgramFiles& files, const Report& report) {
    reportFiles(report, result);
    const std::vector<std::string> notes = notesOn(result, files);
    if (notes.empty() && report.kind != ReportKind::Preview) {
        printMessage(runMessage(runMessageFor(result)));
    }
    for (const std::string& note : notes) {
        printNote(note);
    }
    reportSummary(report, result);
    if (result.interrupted) {
        return interruptedStatus();
    }
    switch (result.refusal) {
        case RunResult::Refusal::None:
            break;
        case RunResult::Refusal::Rule:
            return kExitUsage;
        case RunResult::Refusal::NothingToUndo:
            return kExitNothing;
        default:
            return kExitFailure;
    }
    if (result.succeeded()) {
        return kExitSuccess;
    }
    const bool amiss =
        result.failed > 0 || result.missingRecords > 0 || result.trouble != LogTrouble::None;
    return amiss ? kExitFailure : kExitNothing;
}

}  // namespace

int convert(const Conversion& conversion, const ProgramFiles& files, const Report& report) {
    const bool preview = report.kind == ReportKind::Preview;
    if (!preview) {
        catchInterruptions();
    }
    // A listing reads like the folder, and is the same from one run to the next; and the command
    // line takes any number of files.
    const RunRequest request{
        conversion.search, conversion.replace, conversion.paths, files, stopRequested, true,
        std::nullopt};
    const RunResult result = preview ? previewRename(request) : runRename(request);
    if (result.refusal == RunResult::Refusal::Rule) {
        printNote(ruleProblem(*result.ruleError, conversion.search, conversion.replace));
        return kExitUsage;
    }
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(runMessage(runMessageFor(result)));
        return kExitFailure;
    }
    if (!preview && result.renamed > 0) {
        // The run's history update starts from the stored lists, as in the dialog.
        HistoryTable history = loadHistory(files.settings);
        if (!updateHistory(history, conversion.search, conversion.replace, files.settings)) {
            printNote(say(Phrase::HistoryNotWritten, {shownPath(files.settings)}));
        }
    }
    return finish(result, files, report);
}

int undo(const ProgramFiles& files, const Report& report) {
    catchInterruptions();
    const RunResult result = undoLast({files, stopRequested});
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(runMessage(runMessageFor(result)));
        return kExitFailure;
    }
    return finish(result, files, report);
}

}  // namespace yolt::cli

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
        writeText(Stream::Error, text + "\n");
    }
}

void printNote(const std::string& text) {
    writeText(Stream::Error, "yolt: " + text + "\n");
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

void printTrouble(LogTrouble trouble, const ProgramFiles& files) {
    switch (trouble) {
        case LogTrouble::None:
            return;
        case LogTrouble::CountNotWritten:
            return printNote(say(Phrase::CountNotWritten, {shownPath(files.renameLog)}));
        case LogTrouble::RedoNotWritten:
            return printNote(say(Phrase::RedoNotWritten, {shownPath(files.undoScratch)}));
        case LogTrouble::LogUnreadable:
            return printNote(say(Phrase::LogUnreadable, {shownPath(files.renameLog)}));
    }
}

// What every command shows of its result, and its exit status. A preview's summary says what
// would fail: the run's message would only alarm.
int finish(const RunResult& result, const ProgramFiles& files, const Report& report) {
    reportFiles(report, result);
    if (report.kind != ReportKind::Preview) {
        printMessage(runMessage(result.message));
    }
    printTrouble(result.trouble, files);
    reportSummary(report, result);
    if (result.interrupted) {
        return interruptedStatus();
    }
    if (result.refusal == RunResult::Refusal::TooManyFiles || result.trouble != LogTrouble::None) {
        return kExitFailure;
    }
    return exitStatusFor(result.renamed, result.failed);
}

}  // namespace

int convert(const Conversion& conversion, const ProgramFiles& files, const Report& report) {
    const bool preview = report.kind == ReportKind::Preview;
    if (!preview) {
        catchInterruptions();
    }
    const RunRequest request{conversion.search, conversion.replace, conversion.paths, files,
                             stopRequested};
    const RunResult result = preview ? previewRename(request) : runRename(request);
    if (result.refusal == RunResult::Refusal::Rule) {
        printMessage(ruleMessage(result.ruleError->message));
        printNote(ruleProblem(*result.ruleError, conversion.search, conversion.replace));
        return kExitUsage;
    }
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(runMessage(result.message));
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
        printMessage(runMessage(result.message));
        return kExitFailure;
    }
    if (result.refusal == RunResult::Refusal::NothingToUndo) {
        printNote(say(Phrase::NothingToUndo));
        reportSummary(report, result);
        return kExitNothing;
    }
    return finish(result, files, report);
}

}  // namespace yolt::cli

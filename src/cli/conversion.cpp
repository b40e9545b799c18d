#include "cli/conversion.h"

#include "batch/rename_run.h"
#include "batch/undo.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "platform/interruption.h"
#include "platform/text.h"
#include "settings/history.h"

namespace yolt::cli {
namespace {

void printMessage(std::u16string_view text) {
    if (!text.empty()) {
        writeText(Stream::Error, toUtf8(text) + "\n");
    }
}

void printNote(const std::string& text) {
    writeText(Stream::Error, "yolt: " + text + "\n");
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
            return printNote("could not finish the rename log " + toUtf8(files.renameLog) +
                             "; the undo still reverts every file renamed");
        case LogTrouble::RedoNotWritten:
            return printNote("the undo could not write its own record to " +
                             toUtf8(files.undoScratch) +
                             "; run --undo again, once it can, to finish it");
        case LogTrouble::LogUnreadable:
            return printNote("cannot read the rename log " + toUtf8(files.renameLog));
    }
}

// What every command shows of its result, and its exit status.
int finish(const RunResult& result, const ProgramFiles& files, const Report& report) {
    reportFiles(report, result);
    printMessage(runMessageText(result.message));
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
        printMessage(ruleMessageText(result.ruleError->message));
        return kExitUsage;
    }
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(runMessageText(result.message));
        return kExitFailure;
    }
    if (!preview && result.renamed > 0) {
        // The run's history update starts from the stored lists, as in the dialog.
        HistoryTable history = loadHistory(files.settings);
        if (!updateHistory(history, conversion.search, conversion.replace, files.settings)) {
            printNote("could not update the history in " + toUtf8(files.settings));
        }
    }
    return finish(result, files, report);
}

int undo(const ProgramFiles& files, const Report& report) {
    catchInterruptions();
    const RunResult result = undoLast({files, stopRequested});
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(runMessageText(result.message));
        return kExitFailure;
    }
    if (result.refusal == RunResult::Refusal::NothingToUndo) {
        printNote("nothing to undo");
        reportSummary(report, result);
        return kExitNothing;
    }
    return finish(result, files, report);
}

}  // namespace yolt::cli

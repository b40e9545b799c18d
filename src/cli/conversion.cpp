#include "cli/conversion.h"

#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "operations/renaming.h"
#include "platform/interruption.h"
#include "platform/text.h"
#include "words/display_text.h"
#include "words/reasons.h"

namespace yolt::cli {
namespace {

void printMessage(const std::optional<Word>& message) {
    if (message) {
        print(Stream::Error, say(*message) + "\n");
    }
}

void printNote(const std::string& text) {
    print(Stream::Error, "yolt: " + text + "\n");
}

std::string shownPath(const std::u16string& path) {
    return toUtf8(displayName(path));
}

std::string noticeText(const operations::Notice& notice) {
    if (notice.path) {
        return say(notice.word, {shownPath(*notice.path), systemReason(notice.system)});
    }
    if (notice.count) {
        return say(notice.word, {std::to_string(*notice.count)});
    }
    return say(notice.word);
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

int exitStatus(operations::Ending ending) {
    switch (ending) {
        case operations::Ending::Success:
            return kExitSuccess;
        case operations::Ending::Failure:
            return kExitFailure;
        case operations::Ending::BadRule:
            return kExitUsage;
        case operations::Ending::Nothing:
            return kExitNothing;
        case operations::Ending::Interrupted:
            return interruptedStatus();
    }
    return kExitFailure;
}

// What every command shows of its report, and its exit status. Texts that are no rule, and files
// another run holds, leave nothing more to say than the message (and what is wrong with the rule).
// A preview's summary says what would fail: the run's message would only alarm. Where a notice
// says what went wrong, the message, which only says that something did, would add nothing.
int finish(const operations::Report& report, const Conversion& conversion, const Output& output) {
    const RunResult& result = report.result;
    if (result.refusal == RunResult::Refusal::Rule) {
        printMessage(report.message);
        printNote(
            ruleProblem(output.language, *result.ruleError, conversion.search, conversion.replace));
        return exitStatus(report.ending);
    }
    if (result.refusal == RunResult::Refusal::Busy) {
        printMessage(report.message);
        return exitStatus(report.ending);
    }
    reportFiles(output, result);
    if (report.notices.empty() && result.command != RunResult::Command::Preview) {
        printMessage(report.message);
    }
    for (const operations::Notice& notice : report.notices) {
        printNote(noticeText(notice));
    }
    reportSummary(output, result);
    return exitStatus(report.ending);
}

}  // namespace

int convert(const Conversion& conversion, const ProgramFiles& files, bool preview,
            const Output& output) {
    if (!preview) {
        catchInterruptions();
    }
    const RunRequest request{.search = conversion.search,
                             .replace = conversion.replace,
                             .paths = conversion.paths,
                             .files = files,
                             .stopRequested = stopRequested,
                             .naturalOrder = true,
                             .fileLimit = std::nullopt};
    const operations::Report report =
        preview ? operations::preview(request) : operations::run(request);
    if (!report.historyWritten) {
        printNote(say(Word::HistoryNotWritten, {shownPath(files.settings)}));
    }
    return finish(report, conversion, output);
}

int undo(const ProgramFiles& files, const Output& output) {
    catchInterruptions();
    return finish(operations::undo({.files = files, .stopRequested = stopRequested}), {}, output);
}

}  // namespace yolt::cli

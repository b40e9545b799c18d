/*
 * Derives what the user is told from the counters, the refusal and the log trouble in a RunResult.
 * Three helpers read the same result independently, one each for the message, the notices and the
 * ending, and judged puts their answers together. A refusal settles the message before any counter
 * is looked at. The ending, once known, decides whether the dialog closes; buttons and history
 * keep their defaults here.
 */
#include "operations/report.h"

#include "words/reasons.h"

namespace yolt::operations {
namespace {

using Refusal = RunResult::Refusal;

// Shared by messageFor and endingOf, so that for work neither refused nor interrupted,
// ErrorsMessage and Ending::Failure come together.
bool amiss(const RunResult& result) {
    return result.failed > 0 || result.missingRecords > 0 || result.trouble != LogTrouble::None;
}

std::optional<Word> messageFor(const RunResult& result) {
    switch (result.refusal) {
        case Refusal::None:
            break;
        case Refusal::Rule:
            return ruleMessageWord(result.ruleError->message);
        // ruleError is read unchecked: a result refused with Refusal::Rule must carry one.
        case Refusal::NothingToUndo:
            return std::nullopt;
        case Refusal::Busy:
            return Word::BusyMessage;
        case Refusal::NoLock:
        case Refusal::NoScratch:
        case Refusal::LogUnreadable:
        case Refusal::LogDamaged:
            return Word::ErrorsMessage;
        case Refusal::TooManyFiles:
            return Word::TooManyFilesMessage;
    }
    // Comes before the test for nothing found: with renamed 0 and failed 1 the user hears of
    // errors, not of an empty search.
    if (amiss(result)) {
        return Word::ErrorsMessage;
    }
    // Stopping is the user's own doing; the undo has no word for having found nothing.
    if (result.renamed == 0 && !result.interrupted && result.command != RunResult::Command::Undo) {
        return Word::NothingFoundMessage;
    }
    return std::nullopt;
}

Ending endingOf(const RunResult& result) {
    // Outranks failures: failed 1 with interrupted set ends as Interrupted, although messageFor
    // still gives ErrorsMessage.
    if (result.interrupted) {
        return Ending::Interrupted;
    }
    switch (result.refusal) {
        case Refusal::None:
            break;
        case Refusal::Rule:
            return Ending::BadRule;
        case Refusal::NothingToUndo:
            return Ending::Nothing;
        default:
            return Ending::Failure;
    }
    if (amiss(result)) {
        return Ending::Failure;
    }
    return result.renamed > 0 ? Ending::Success : Ending::Nothing;
}

std::vector<Notice> noticesOn(const RunResult& result, const ProgramFiles& files) {
    std::vector<Notice> notices;
    if (result.problem) {
        const auto word = [&] {
            switch (result.refusal) {
                case Refusal::NoLock:
                    return Word::NoLock;
                case Refusal::NoScratch:
                    return Word::NoScratch;
                case Refusal::LogDamaged:
                    return Word::LogDamaged;
                default:
                    return Word::LogUnreadable;
            }
        }();
        notices.push_back({word, result.problem->path, result.problem->system, {}});
    }
    // Independent of the problem above and the count below, so one result can give several
    // notices, in this order.
    switch (result.trouble) {
        case LogTrouble::None:
            break;
        case LogTrouble::CountNotWritten:
            notices.push_back({Word::CountNotWritten, files.renameLog, {}, {}});
            break;
        case LogTrouble::LogNotInPlace:
            notices.push_back({Word::LogNotInPlace, files.renameLog, {}, {}});
            break;
        case LogTrouble::RedoNotWritten:
            notices.push_back({Word::RedoNotWritten, files.undoScratch, {}, {}});
            break;
    }
    if (result.missingRecords > 0) {
        notices.push_back({Word::MissingRecords, {}, {}, result.missingRecords});
    }
    if (result.refusal == Refusal::NothingToUndo) {
        notices.push_back({Word::NothingToUndo, {}, {}, {}});
    }
    return notices;
}

}  // namespace

Report judged(RunResult result, const ProgramFiles& files) {
    Report report;
    report.message = messageFor(result);
    report.notices = noticesOn(result, files);
    report.ending = endingOf(result);
    // A preview that would rename 2 files also ends in Success, yet the dialog stays open for the
    // run itself.
    report.closesDialog =
        result.command == RunResult::Command::Run && report.ending == Ending::Success;
    // Moved only now, since the helpers above still read it.
    report.result = std::move(result);
    return report;
}

}  // namespace yolt::operations

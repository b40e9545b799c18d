#include "batch/run_result.h"

#include "platform/files.h"

namespace yolt {

std::u16string_view runMessageText(RunMessage message) {
    switch (message) {
        case RunMessage::None:
            return {};
        case RunMessage::Errors:
            return kErrorsMessage;
        case RunMessage::NothingFound:
            return kNothingFoundMessage;
        case RunMessage::TooManyFiles:
            return kTooManyFilesMessage;
        case RunMessage::Busy:
            return kBusyMessage;
    }
    return {};
}

LogButtons logButtonsFor(const ProgramFiles& files) {
    // A run killed before its log took the old one's place left its log beside it, which the
    // undo takes up.
    const bool renameLog = fileExists(files.renameLog) || fileExists(files.pendingLog);
    return {renameLog, fileExists(files.errorLog), renameLog};
}

bool RunResult::succeeded() const {
    return refusal == Refusal::None && renamed > 0 && failed == 0 && missingRecords == 0 &&
           trouble == LogTrouble::None && !interrupted;
}

RunMessage runMessageFor(const RunResult& result) {
    switch (result.refusal) {
        case RunResult::Refusal::None:
            break;
        case RunResult::Refusal::Rule:
        case RunResult::Refusal::NothingToUndo:
            return RunMessage::None;
        case RunResult::Refusal::Busy:
            return RunMessage::Busy;
        case RunResult::Refusal::NoLock:
        case RunResult::Refusal::NoScratch:
        case RunResult::Refusal::LogUnreadable:
        case RunResult::Refusal::LogDamaged:
            return RunMessage::Errors;
        case RunResult::Refusal::TooManyFiles:
            return RunMessage::TooManyFiles;
    }
    if (result.failed > 0 || result.missingRecords > 0 || result.trouble != LogTrouble::None) {
        return RunMessage::Errors;
    }
    // Stopping is the user's own doing; the undo has no word for having found nothing.
    if (result.renamed == 0 && !result.interrupted && result.command != RunResult::Command::Undo) {
        return RunMessage::NothingFound;
    }
    return RunMessage::None;
}

}  // namespace yolt

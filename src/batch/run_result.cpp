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
    const bool renameLog = fileExists(files.renameLog);
    return {renameLog, fileExists(files.errorLog), renameLog};
}

}  // namespace yolt

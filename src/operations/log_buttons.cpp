#include "operations/log_buttons.h"

#include "platform/files.h"

namespace yolt::operations {

LogButtons logButtonsFor(const ProgramFiles& files) {
    // A run killed before its log took the old one's place left its log beside it, which the
    // undo takes up.
    const bool renameLog = fileExists(files.renameLog) || fileExists(files.pendingLog);
    return {.showLog = renameLog, .showErrors = fileExists(files.errorLog), .undo = renameLog};
}

}  // namespace yolt::operations

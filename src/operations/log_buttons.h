// The dialog's three buttons about the last run: "変換記録", "エラー記録" and "元に戻す".
#pragma once

#include "store/program_files.h"

namespace yolt::operations {

// Each enabled when the file it acts on is there.
struct LogButtons {
    bool showLog = false;
    bool showErrors = false;
    bool undo = false;
    bool operator==(const LogButtons&) const = default;
};

LogButtons logButtonsFor(const ProgramFiles& files);

}  // namespace yolt::operations

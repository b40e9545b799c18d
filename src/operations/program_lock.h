// One run or undo at a time on the program's files: the lock is held across the renames and
// everything written about them, the history included.
#pragma once

#include <optional>

#include "batch/run_result.h"
#include "platform/file_lock.h"
#include "store/program_files.h"

namespace yolt::operations {

// The lock of the program's files, held while it lives; nullopt when it cannot be taken, with
// the refusal (another run or undo holds it, or the lock file cannot be made) put in `result`.
std::optional<FileLock> lockProgramFiles(const ProgramFiles& files, RunResult& result);

}  // namespace yolt::operations

#include "operations/program_lock.h"

namespace yolt::operations {

std::optional<FileLock> lockProgramFiles(const ProgramFiles& files, RunResult& result) {
    FileLock lock = FileLock::tryAcquire(files.lock);
    switch (lock.status()) {
        case FileLock::Status::Held:
            return lock;
        case FileLock::Status::Busy:
            result.refusal = RunResult::Refusal::Busy;
            break;
        case FileLock::Status::Failed:
            // Without a lock file (a folder that cannot be written) the logs cannot be written
            // either, and no file is renamed without its record.
            result.refusal = RunResult::Refusal::NoLock;
            result.problem = FileProblem{files.lock, lock.error()};
            break;
    }
    return std::nullopt;
}

}  // namespace yolt::operations

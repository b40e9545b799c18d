#include "batch/disk.h"

namespace yolt {

RenameStatus RealDisk::rename(const std::u16string& from, const std::u16string& to) {
    const RenameResult result = folders_.rename(from, to);
    switch (result.error) {
        case RenameError::None:
            return {};
        case RenameError::TargetExists:
            return {Failure::TargetExists, {}};
        case RenameError::Missing:
            return {Failure::Missing, {}};
        case RenameError::NameTooLong:
            return {Failure::NameTooLong, {}};
        case RenameError::FolderReplaced:
            return {Failure::FolderReplaced, {}};
        case RenameError::Other:
            break;
    }
    return {Failure::RenameFailed, result.system};
}

RenameStatus SimulatedDisk::rename(const std::u16string& from, const std::u16string& to) {
    const Failure predicted = overlay_.predict(from, to);
    if (predicted == Failure::None) {
        overlay_.note(from, to);
    }
    return {predicted, {}};
}

}  // namespace yolt

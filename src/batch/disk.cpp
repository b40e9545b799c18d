#include "batch/disk.h"

namespace yolt {

Failure RealDisk::rename(const std::u16string& from, const std::u16string& to) {
    switch (renameFile(from, to)) {
        case RenameError::None:
            return Failure::None;
        case RenameError::TargetExists:
            return Failure::TargetExists;
        case RenameError::Missing:
            return Failure::Missing;
        case RenameError::NameTooLong:
            return Failure::NameTooLong;
        case RenameError::Other:
            break;
    }
    return Failure::RenameFailed;
}

bool SimulatedDisk::exists(const std::u16string& path) {
    return overlay_.exists(path);
}

Failure SimulatedDisk::rename(const std::u16string& from, const std::u16string& to) {
    const Failure predicted = overlay_.predict(from, to);
    if (predicted == Failure::None) {
        overlay_.note(from, to);
    }
    return predicted;
}

}  // namespace yolt

/*
 * Makes renames through the held folders and turns the platform's errors into a run's failures;
 * finishRename completes a rename that left one file under both names, by deleting the old one.
 */
#include "batch/real_disk.h"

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
    // The one failure of this method that carries the system's error along.
    return {Failure::RenameFailed, result.system};
}

RenameStatus RealDisk::finishRename(const std::u16string& from, const std::u16string& to) {
    // Must precede the deletion: `from` may go only while `to` names the same file.
    if (!twoNamesOfOneFile(*this, from, to)) {
        return {Failure::Missing, {}};
    }
    if (!deleteFile(from)) {
        return {Failure::RenameFailed, lastSystemError()};
    }
    return {};
}

}  // namespace yolt

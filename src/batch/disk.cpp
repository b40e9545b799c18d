#include "batch/disk.h"

#include "engine/letter_case.h"
#include "platform/path_parts.h"

namespace yolt {

bool twoNamesOfOneFile(Disk& disk, const std::u16string& a, const std::u16string& b) {
    return a != b && disk.nameStands(a) && disk.nameStands(b) && disk.sameFile(a, b);
}

std::optional<bool> ignoresLetterCase(Disk& disk, const std::u16string& path) {
    const std::u16string_view name = namePart(path);
    std::u16string other = upperCase(name);
    if (other == name) {
        other = lowerCase(name);
        if (other == name) {
            return std::nullopt;
        }
    }
    const std::u16string otherPath = withName(path, other);
    // Two names in other letters that both stand are two names, even of one file (hard links).
    return disk.exists(otherPath) && disk.sameFile(path, otherPath) &&
           !(disk.nameStands(path) && disk.nameStands(otherPath));
}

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

RenameStatus RealDisk::finishRename(const std::u16string& from, const std::u16string& to) {
    if (!twoNamesOfOneFile(*this, from, to)) {
        return {Failure::Missing, {}};
    }
    if (!deleteFile(from)) {
        return {Failure::RenameFailed, lastSystemError()};
    }
    return {};
}

RenameStatus SimulatedDisk::rename(const std::u16string& from, const std::u16string& to) {
    const Failure predicted = overlay_.predict(from, to);
    if (predicted == Failure::None) {
        overlay_.note(from, to);
    }
    return {predicted, {}};
}

RenameStatus SimulatedDisk::finishRename(const std::u16string&, const std::u16string&) {
    return {Failure::RenameFailed, {}};
}

}  // namespace yolt

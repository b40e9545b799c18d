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

}  // namespace yolt

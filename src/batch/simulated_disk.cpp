/*
 * Asks the overlay what each rename would meet and notes only those predicted to succeed, so later
 * predictions take them into account.
 */
#include "batch/simulated_disk.h"

namespace yolt {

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

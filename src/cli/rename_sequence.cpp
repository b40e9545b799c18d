/*
 * Foretells a rename by laying the run's earlier renames over what the disk shows. Paths become
 * keys of folder identity and name, and the claimed and vacated sets of such keys are asked before
 * the disk. Callers predict a file first and record it only once it counts as renamed, in the
 * order of the run.
 */
#include "cli/rename_sequence.h"

#include <cstdint>
#include <optional>

#include "cli/name_case.h"
#include "engine/name_transform.h"
#include "platform/files.h"
#include "platform/path_separator.h"

namespace yolt::cli {
namespace {

// The loop runs at least once, so 0 gives "0" and not an empty text; 0x2F gives "2f".
std::u16string hexDigits(std::uint64_t value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), u"0123456789abcdef"[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return digits;
}

// Asks the system once per folder path and keeps the answer. "#" and "?" keep a real identity from
// ever equalling a bare path.
const std::u16string& folderIdentityText(RenameSequence& sequence, const std::u16string& folder) {
    const auto known = sequence.folders.find(folder);
    if (known != sequence.folders.end()) {
        return known->second;
    }
    const std::optional<FolderIdentity> identity = folderIdentity(folder);
    std::u16string text =
        identity ? u"#" + hexDigits(identity->volume) + u":" + hexDigits(identity->index)
                 : u"?" + folder;
    return sequence.folders.emplace(folder, std::move(text)).first->second;
}

std::u16string fileKey(RenameSequence& sequence, const std::u16string& path) {
    const std::optional<SplitPath> split = splitPath(path);
    if (!split) {
        return u"?" + path;
    }
    return folderIdentityText(sequence, std::u16string(split->folder)) + kPathSeparator +
           nameIdentity(split->name);
}

bool isThere(const RenameSequence& sequence, const std::u16string& key,
             const std::u16string& path) {
    // In a preview a claimed name is not on the disk yet, so this must come before fileExists.
    if (sequence.claimed.contains(key)) {
        return true;
    }
    return !sequence.vacated.contains(key) && fileExists(path);
}

}  // namespace

FileVerdict predictRename(RenameSequence& sequence, const std::u16string& from,
                          const std::u16string& to) {
    const std::u16string source = fileKey(sequence, from);
    const std::u16string target = fileKey(sequence, to);
    if (!isThere(sequence, source, from)) {
        return sequence.vacated.contains(source) ? FileVerdict::AlreadyRenamed
                                                 : FileVerdict::Missing;
    }
    // Without this the file would be found as its own existing target.
    if (source == target) {
        return FileVerdict::Renamed;
    }
    if (sequence.claimed.contains(target)) {
        return FileVerdict::TakenByEarlier;
    }
    return isThere(sequence, target, to) ? FileVerdict::TargetExists : FileVerdict::Renamed;
}

void recordRename(RenameSequence& sequence, const std::u16string& from, const std::u16string& to) {
    const std::u16string source = fileKey(sequence, from);
    const std::u16string target = fileKey(sequence, to);
    if (source == target) {
        return;
    }
    // Keeps a key out of both sets at once: after a to b and b to c, b is vacated and only c
    // claimed.
    sequence.claimed.erase(source);
    sequence.vacated.insert(source);
    sequence.vacated.erase(target);
    sequence.claimed.insert(target);
}

}  // namespace yolt::cli

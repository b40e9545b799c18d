// The renames of one run, in order, so that what each does can be told before it is tried (the
// preview) or after it failed (the reason shown): names that earlier renames of the run vacated
// are free, names they claimed are taken, and every other name is as the disk shows it.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "cli/verdict.h"

namespace yolt::cli {

// Files are told apart by their folder's identity and their name (see name_case.h), so that
// two spellings of one path ("a/b", "a//b", a link to the folder) are one file.
struct RenameSequence {
    std::unordered_set<std::u16string> vacated;
    std::unordered_set<std::u16string> claimed;
    std::unordered_map<std::u16string, std::u16string> folders;  // folder path -> identity
};

// What renaming `from` to `to` (a name in the same folder) does at this point of the run:
// Renamed, Missing, AlreadyRenamed, TakenByEarlier or TargetExists. Renaming a file to its own
// name succeeds.
FileVerdict predictRename(RenameSequence& sequence, const std::u16string& from,
                          const std::u16string& to);

// Takes a rename that succeeded into the sequence.
void recordRename(RenameSequence& sequence, const std::u16string& from, const std::u16string& to);

}  // namespace yolt::cli

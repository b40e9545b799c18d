// The renames of one run, in order, over the disk as it was: names that earlier renames vacated
// are free, names they claimed are taken, and every other name is as the disk shows it. It tells
// what a rename would do before it is tried (the preview) and why a real one failed.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "batch/failure.h"

namespace yolt {

class Disk;

// Files are told apart by their folder's identity and their name as the disk tells names apart,
// so that two spellings of one path ("a/b", "a//b", a link to the folder) are one file.
class RenameOverlay {
  public:
    // Over `disk` as it is now, which it asks about every name no rename of the run has touched.
    explicit RenameOverlay(Disk& disk) : disk_(disk) {}

    // Whether a file is at `path` now.
    bool exists(const std::u16string& path);
    // What renaming `from` to `to` (a name in the same folder) does at this point: None, Missing,
    // AlreadyRenamed, TakenByEarlier or TargetExists. Renaming a file to its own name succeeds.
    Failure predict(const std::u16string& from, const std::u16string& to);
    // A real failure told more exactly: a name taken or vacated by an earlier rename of the run.
    Failure explain(const std::u16string& from, const std::u16string& to, Failure failure);
    // Takes a rename that succeeded into the overlay.
    void note(const std::u16string& from, const std::u16string& to);

  private:
    std::u16string fileKey(const std::u16string& path);
    bool isThere(const std::u16string& key, const std::u16string& path) const;

    Disk& disk_;
    std::unordered_set<std::u16string> vacated_;
    std::unordered_set<std::u16string> claimed_;
    std::unordered_map<std::u16string, std::u16string> folders_;  // folder path -> identity
};

}  // namespace yolt

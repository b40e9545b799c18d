// The renames of one run, in order, over the disk as it was: names that earlier renames vacated
// are free, names they claimed are taken, and every other name is as the disk shows it. It tells
// what a rename would do before it is tried (the preview) and why a real one failed.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "batch/failure.h"

namespace yolt {

class Disk;

// Files are told apart by their folder's identity and their name as the disk tells names apart,
// so that two spellings of one path ("a/b", "a//b", a link to the folder) are one file. Where a
// folder turns out to find names in any letters (a file system that ignores case, which the disk's
// own form of names may not say), names there are told apart regardless of letter case.
class RenameOverlay {
  public:
    // Over `disk` as it is now, which it asks about every name no rename of the run has touched.
    explicit RenameOverlay(Disk& disk) : disk_(disk) {}

    // Whether a file is at `path` now.
    bool exists(const std::u16string& path);
    // Whether a file has exactly the name of `path` now, letter case included.
    bool stands(const std::u16string& path);
    // What renaming `from` to `to` (a name in the same folder) does at this point: None, Missing,
    // AlreadyRenamed, TakenByEarlier or TargetExists. Renaming a file to its own name succeeds.
    Failure predict(const std::u16string& from, const std::u16string& to);
    // A real failure told more exactly: a name taken or vacated by an earlier rename of the run.
    Failure explain(const std::u16string& from, const std::u16string& to, Failure failure);
    // Takes a rename that succeeded into the overlay.
    void note(const std::u16string& from, const std::u16string& to);

  private:
    struct Folder {
        std::u16string key;  // its identity, or its path where it has none
        std::optional<bool> ignoresCase;
    };
    // A name in a folder, in both forms: as the disk tells names apart, and in one letter case.
    struct Place {
        Folder* folder = nullptr;
        std::u16string exact;
        std::u16string folded;
        bool ignoresCase() const { return folder->ignoresCase.value_or(false); }
        const std::u16string& key() const { return ignoresCase() ? folded : exact; }
    };
    struct Mark {
        bool claimed = false;  // else vacated
        std::u16string name;   // as the rename that claimed it gave it
    };

    Place placeOf(const std::u16string& path);
    // Whether the disk has a file at `path`; where the folder's way with letter case is not known
    // yet, a file found there tells it.
    bool onDisk(Place& place, const std::u16string& path);
    const Mark* markOf(const Place& place) const;
    bool isThere(Place& place, const std::u16string& path);

    Disk& disk_;
    // By the exact key and by the folded one, the last rename that touched the name wins in each.
    std::unordered_map<std::u16string, Mark> exact_;
    std::unordered_map<std::u16string, Mark> folded_;
    std::unordered_map<std::u16string, Folder> folders_;  // by folder path
};

}  // namespace yolt

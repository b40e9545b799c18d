// The file system as a run sees it: what is there, and renames that never replace. A run renames
// on the platform's (real_disk.h); its preview is the same loop on a disk that only pretends to
// rename (simulated_disk.h), over the real one or over a snapshot of what one walk found there
// (disk_snapshot.h), so that it predicts the run exactly.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "batch/failure.h"
#include "platform/files.h"

namespace yolt {

class Disk {
  public:
    virtual ~Disk() = default;
    virtual PathKind kind(const std::u16string& path) = 0;
    // Hands each entry of the folder to `visit`; how the listing ended.
    virtual ListResult list(const std::u16string& folder,
                            const std::function<void(FolderEntry)>& visit) = 0;
    virtual std::optional<FolderIdentity> identity(const std::u16string& folder) = 0;
    virtual bool exists(const std::u16string& path) = 0;
    // A form of `name` equal for exactly the names the disk takes as the same (letter case aside
    // where the file system ignores it).
    virtual std::u16string nameKey(std::u16string_view name) = 0;
    // Whether the two paths name one file (on a file system that ignores letter case, "a.JPG" and
    // "a.jpg" do), and whether a file has exactly the name of its path, case included.
    virtual bool sameFile(const std::u16string& a, const std::u16string& b) = 0;
    virtual bool nameStands(const std::u16string& path) = 0;
    // Failure::None, or why the rename did not (or would not) happen.
    virtual RenameStatus rename(const std::u16string& from, const std::u16string& to) = 0;
    // Where a rename goes by a new link and the old name's removal (a file system without a rename
    // that never replaces), a kill between the two leaves one file under both names: `from` goes,
    // as the rename would have removed it. Only when both names stand and are one file;
    // Failure::Missing when they are not.
    virtual RenameStatus finishRename(const std::u16string& from, const std::u16string& to) = 0;
};

// Whether `a` and `b` are two names of one file, both there exactly as written: what a rename by
// link and removal leaves when it is cut short between the two.
bool twoNamesOfOneFile(Disk& disk, const std::u16string& a, const std::u16string& b);

// Whether the file system finds the file at `path` (which is there) by its name in other letters
// too, so that names in its folder are told apart regardless of letter case; nullopt when the name
// has no letters to tell by.
std::optional<bool> ignoresLetterCase(Disk& disk, const std::u16string& path);

}  // namespace yolt

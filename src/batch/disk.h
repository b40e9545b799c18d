// The file system as a run sees it: what is there, and renames that never replace. The real disk
// is the platform's; the simulated one overlays any disk with the renames done so far, so that a
// preview is the run's own loop and predicts it exactly; the in-memory one (memory_disk.h) is a
// disk of its own, for tests and for a preview that must not walk the folders again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "batch/failure.h"
#include "batch/rename_overlay.h"
#include "platform/files.h"
#include "platform/folder_handles.h"
#include "platform/name_identity.h"

namespace yolt {

class Disk {
  public:
    virtual ~Disk() = default;
    virtual PathKind kind(const std::u16string& path) = 0;
    // Hands each entry of the folder to `visit`; the error when it cannot be listed.
    virtual SystemError list(const std::u16string& folder,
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

// The platform's file system; the folders a run lists and renames in are held open by it (see
// platform/folder_handles.h).
class RealDisk : public Disk {
  public:
    PathKind kind(const std::u16string& path) override { return pathKind(path); }
    SystemError list(const std::u16string& folder,
                     const std::function<void(FolderEntry)>& visit) override {
        return folders_.list(folder, visit);
    }
    std::optional<FolderIdentity> identity(const std::u16string& folder) override {
        return folders_.identity(folder);
    }
    bool exists(const std::u16string& path) override { return fileExists(path); }
    std::u16string nameKey(std::u16string_view name) override { return nameIdentity(name); }
    bool sameFile(const std::u16string& a, const std::u16string& b) override {
        return yolt::sameFile(a, b);
    }
    bool nameStands(const std::u16string& path) override { return yolt::nameStands(path); }
    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
    RenameStatus finishRename(const std::u16string& from, const std::u16string& to) override;

  private:
    FolderHandles folders_;
};

// Reads the disk it wraps; renames only in its overlay.
class SimulatedDisk : public Disk {
  public:
    explicit SimulatedDisk(Disk& disk) : disk_(disk), overlay_(disk) {}

    PathKind kind(const std::u16string& path) override { return disk_.kind(path); }
    SystemError list(const std::u16string& folder,
                     const std::function<void(FolderEntry)>& visit) override {
        return disk_.list(folder, visit);
    }
    std::optional<FolderIdentity> identity(const std::u16string& folder) override {
        return disk_.identity(folder);
    }
    bool exists(const std::u16string& path) override { return overlay_.exists(path); }
    std::u16string nameKey(std::u16string_view name) override { return disk_.nameKey(name); }
    bool sameFile(const std::u16string& a, const std::u16string& b) override {
        return disk_.sameFile(a, b);
    }
    bool nameStands(const std::u16string& path) override { return overlay_.stands(path); }
    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
    // Refused, with RenameFailed: only a run or an undo finishes what a kill left.
    RenameStatus finishRename(const std::u16string& from, const std::u16string& to) override;

  private:
    Disk& disk_;
    RenameOverlay overlay_;
};

}  // namespace yolt

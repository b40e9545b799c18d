// A disk that only pretends to rename: it reads the disk it wraps, and takes its renames into an
// overlay, so that a preview is the run's own loop and predicts it exactly.
#pragma once

#include "batch/disk.h"
#include "batch/rename_overlay.h"

namespace yolt {

class SimulatedDisk : public Disk {
  public:
    explicit SimulatedDisk(Disk& disk) : disk_(disk), overlay_(disk) {}

    PathKind kind(const std::u16string& path) override { return disk_.kind(path); }
    ListResult list(const std::u16string& folder,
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

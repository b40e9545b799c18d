// The file system as a run sees it: what is there, and renames that never replace. The real disk
// is the platform's; the simulated one overlays it with the renames done so far, so that a preview
// is the run's own loop and predicts it exactly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/failure.h"
#include "batch/rename_overlay.h"
#include "platform/files.h"

namespace yolt {

class Disk {
  public:
    virtual ~Disk() = default;
    virtual PathKind kind(const std::u16string& path) = 0;
    // Hands each entry of the folder to `visit`; false when it cannot be listed.
    virtual bool list(const std::u16string& folder,
                      const std::function<void(FolderEntry)>& visit) = 0;
    virtual std::optional<FolderIdentity> identity(const std::u16string& folder) = 0;
    virtual bool exists(const std::u16string& path) = 0;
    // Failure::None, or why the rename did not (or would not) happen.
    virtual Failure rename(const std::u16string& from, const std::u16string& to) = 0;
};

class RealDisk : public Disk {
  public:
    PathKind kind(const std::u16string& path) override { return pathKind(path); }
    bool list(const std::u16string& folder,
              const std::function<void(FolderEntry)>& visit) override {
        return forEachEntry(folder, visit);
    }
    std::optional<FolderIdentity> identity(const std::u16string& folder) override {
        return folderIdentity(folder);
    }
    bool exists(const std::u16string& path) override { return fileExists(path); }
    Failure rename(const std::u16string& from, const std::u16string& to) override;
};

// Reads the real disk; renames only in its overlay.
class SimulatedDisk : public RealDisk {
  public:
    bool exists(const std::u16string& path) override;
    Failure rename(const std::u16string& from, const std::u16string& to) override;

  private:
    RenameOverlay overlay_;
};

}  // namespace yolt

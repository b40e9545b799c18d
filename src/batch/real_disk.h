// The platform's file system. The folders a run lists and renames in are held open (see
// platform/folder_handles.h).
#pragma once

#include "batch/disk.h"
#include "platform/folder_handles.h"
#include "platform/name_identity.h"

namespace yolt {

// Listing, folder identity and renaming share one FolderHandles, while the other overrides defined
// here pass the path straight to a platform function at each call.
class RealDisk : public Disk {
  public:
    PathKind kind(const std::u16string& path) override { return pathKind(path); }
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        return folders_.list(folder, visit);
    }
    std::optional<FolderIdentity> identity(const std::u16string& folder) override {
        return folders_.identity(folder);
    }
    bool exists(const std::u16string& path) override { return fileExists(path); }
    std::u16string nameKey(std::u16string_view name) override { return nameIdentity(name); }
    bool sameFile(const std::u16string& a, const std::u16string& b) override {
        // Qualified, because inside the class the plain name finds this member and the call would
        // recurse without end; nameStands below needs it too.
        return yolt::sameFile(a, b);
    }
    bool nameStands(const std::u16string& path) override { return yolt::nameStands(path); }
    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
    RenameStatus finishRename(const std::u16string& from, const std::u16string& to) override;

  private:
    // Destroyed with the RealDisk, so one object has to serve both listing and renaming for them
    // to share folders.
    FolderHandles folders_;
};

}  // namespace yolt

// Test helper: the real disk with faults put in it where a test wants them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "batch/real_disk.h"

namespace yolt {

class FaultyDisk : public RealDisk {
  public:
    std::set<std::u16string> unlistable;                      // folders whose listing fails
    std::map<std::u16string, RenameStatus> failedRenames;     // source path -> the rename's failure
    std::function<void(const std::u16string&)> beforeRename;  // runs before each real rename
    // Runs as a listing hands out each entry (the listed folder, the entry), before the walk
    // sees it.
    std::function<void(const std::u16string&, const FolderEntry&)> onEntry;

    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        if (unlistable.contains(folder)) {
            return {{13}};  // EACCES
        }
        if (!onEntry) {
            return RealDisk::list(folder, visit);
        }
        return RealDisk::list(folder, [&](FolderEntry entry) {
            onEntry(folder, entry);
            visit(std::move(entry));
        });
    }

    RenameStatus rename(const std::u16string& from, const std::u16string& to) override {
        if (const auto failed = failedRenames.find(from); failed != failedRenames.end()) {
            return failed->second;
        }
        if (beforeRename) {
            beforeRename(from);
        }
        return RealDisk::rename(from, to);
    }
};

}  // namespace yolt

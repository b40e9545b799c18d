// Test helpers: the real disk with faults put in it where a test wants them, a disk in memory
// that ignores letter case as Wine's does, and paths for an in-memory disk.
#pragma once

#include <map>
#include <set>
#include <string>

#include "batch/disk.h"
#include "batch/memory_disk.h"
#include "platform/path_parts.h"

namespace yolt {

class FaultyDisk : public RealDisk {
  public:
    std::set<std::u16string> unlistable;                      // folders whose listing fails
    std::map<std::u16string, RenameStatus> failedRenames;     // source path -> the rename's failure
    std::function<void(const std::u16string&)> beforeRename;  // runs before each real rename
    // Runs as a listing hands out each entry (the listed folder, the entry), before the walk
    // sees it.
    std::function<void(const std::u16string&, const FolderEntry&)> onEntry;

    SystemError list(const std::u16string& folder,
                     const std::function<void(FolderEntry)>& visit) override {
        if (unlistable.contains(folder)) {
            return {13};  // EACCES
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

// A disk that ignores letter case and, like Wine, reports a rename to the same name in other
// letters done without doing it. Renames to the paths in `failedRenames` fail as said there.
class CaseBlindDisk : public MemoryDisk {
  public:
    CaseBlindDisk() : MemoryDisk(LetterCase::Ignored) {}
    std::map<std::u16string, RenameStatus> failedRenames;  // target path -> the rename's failure

    RenameStatus rename(const std::u16string& from, const std::u16string& to) override {
        if (const auto failed = failedRenames.find(to); failed != failedRenames.end()) {
            return failed->second;
        }
        if (from != to && sameFile(from, to)) {
            return {};
        }
        return MemoryDisk::rename(from, to);
    }
};

// A path on an in-memory disk, written with "/": the platform's separators, and a drive on Windows.
inline std::u16string memoryPath(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = unit == u'/' ? kPathSeparator : unit;
    }
#ifdef _WIN32
    result.insert(0, u"C:");
#endif
    return result;
}

}  // namespace yolt

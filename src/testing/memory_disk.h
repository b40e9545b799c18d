// Test helper: a disk held in memory, as ninja's tests keep a file system of their own: the folders
// and files put into it, renamed only in memory, with names told apart as the file system under
// test would, and refused where they are longer than it takes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/disk.h"

namespace yolt {

class MemoryDisk : public Disk {
  public:
    // How names are told apart: as the system does, or as a file system that ignores letter
    // case (Windows', some Linux ones) or keeps to it does. IgnoredUnsaid: it ignores letter case
    // while its form of names (nameKey) keeps it, as a Linux one with ignore_case does.
    enum class LetterCase { AsTheSystem, Ignored, IgnoredUnsaid, Kept };
    explicit MemoryDisk(LetterCase letterCase = LetterCase::AsTheSystem)
        : letterCase_(letterCase) {}

    // A folder, and every folder above it. Runs of separators and a separator at the end make no
    // difference to a path.
    void addFolder(const std::u16string& path);
    // A file, and every folder above it.
    void addFile(const std::u16string& path);
    // The folder is there, but listing it fails with `error`.
    void makeUnreadable(const std::u16string& folder, SystemError error);

    PathKind kind(const std::u16string& path) override;
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override;
    std::optional<FolderIdentity> identity(const std::u16string& folder) override;
    bool exists(const std::u16string& path) override;
    std::u16string nameKey(std::u16string_view name) override;
    bool sameFile(const std::u16string& a, const std::u16string& b) override;
    bool nameStands(const std::u16string& path) override;
    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
    // Its files have one name each: there is never a second to remove.
    RenameStatus finishRename(const std::u16string& from, const std::u16string& to) override;

  private:
    struct Entry {
        std::u16string name;  // as written
        PathKind kind = PathKind::File;
    };
    struct Folder {
        std::uint64_t index = 0;
        SystemError unreadable;
        std::vector<std::u16string> order;                // name identities, in listing order
        std::unordered_map<std::u16string, Entry> names;  // name identity -> entry
    };

    std::u16string identityOf(std::u16string_view name) const;
    std::u16string key(std::u16string_view path) const;
    Folder* folder(std::u16string_view path);
    Folder& makeFolder(const std::u16string& key);
    const Entry* entry(const std::u16string& path);
    void add(const std::u16string& path, PathKind kind);

    std::unordered_map<std::u16string, Folder> folders_;  // by key()
    std::uint64_t nextIndex_ = 1;
    LetterCase letterCase_;
};

// A disk that ignores letter case and, like Wine, reports a rename to the same name in other
// letters done without doing it. Renames to the paths in `failedRenames` fail as said there.
class CaseBlindDisk : public MemoryDisk {
  public:
    CaseBlindDisk() : MemoryDisk(LetterCase::Ignored) {}
    std::map<std::u16string, RenameStatus> failedRenames;  // target path -> the rename's failure

    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
};

// A path on an in-memory disk, written with "/": the system's separators, and a drive on Windows.
std::u16string memoryPath(std::u16string_view text);

}  // namespace yolt

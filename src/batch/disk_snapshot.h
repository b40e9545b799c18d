// The disk as one walk of a run's paths found it, held in memory, so that a preview can plan the
// run again and again (a live preview, as the texts are typed) without walking the folders again.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "batch/disk.h"
#include "store/program_files.h"

namespace yolt {

// It answers every question a preview of the same paths asks exactly as the disk answered when it
// was taken: what each path is, each listed folder with all its entries in their order (so a new
// name that any entry there holds reads as taken), and the identity of every folder asked about
// (so that links and the program's own folder are told as on the disk). A file given as a path has
// its folder listed too. Names in a folder that could not be listed read as free, but for the files
// given there. It never renames: previewRename wraps it in a SimulatedDisk.
class DiskSnapshot : public Disk {
  public:
    // Moving keeps what it holds in place; a copy would point into the original.
    DiskSnapshot(DiskSnapshot&&) = default;
    DiskSnapshot& operator=(DiskSnapshot&&) = default;
    DiskSnapshot(const DiskSnapshot&) = delete;
    DiskSnapshot& operator=(const DiskSnapshot&) = delete;

    // Walks `paths` on `disk` as a run of the program with `files` would, until it has found
    // `fileLimit` files (nullopt: all of them), which is as far as a run with that limit looks
    // before it refuses. A walk `stopRequested` (asked for each entry) stops is cut short, and
    // stopped() says so.
    static DiskSnapshot take(const std::vector<std::u16string>& paths, const ProgramFiles& files,
                             Disk& disk, std::optional<std::size_t> fileLimit = std::nullopt,
                             const std::function<bool()>& stopRequested = {});

    bool stopped() const { return stopped_; }

    PathKind kind(const std::u16string& path) override;
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override;
    std::optional<FolderIdentity> identity(const std::u16string& folder) override;
    bool exists(const std::u16string& path) override;
    // Names as the system tells them apart.
    std::u16string nameKey(std::u16string_view name) override;
    bool sameFile(const std::u16string& a, const std::u16string& b) override;
    bool nameStands(const std::u16string& path) override;
    // Refused, with RenameFailed: a snapshot is only read.
    RenameStatus rename(const std::u16string& from, const std::u16string& to) override;
    RenameStatus finishRename(const std::u16string& from, const std::u16string& to) override;

  private:
    class Recorder;

    DiskSnapshot() = default;

    struct Listing {
        ListResult result;
        std::vector<FolderEntry> entries;
    };

    // The names in one folder. Where the folder's file system finds names in any letters (as the
    // walk found it), they are held in one letter case, and as listed besides.
    struct Names {
        std::unordered_set<std::u16string> keys;
        std::unordered_set<std::u16string> listed;
        bool ignoresCase = false;
        std::u16string keyOf(std::u16string_view name) const;
    };

    void noteName(const std::u16string& path);
    void ignoreCaseIn(const std::u16string& folder, const std::vector<FolderEntry>& entries);
    const Names* namesIn(std::u16string_view folder);

    // All by the path exactly as the walk spelt it: a preview of the same paths spells it so again.
    std::unordered_map<std::u16string, PathKind> kinds_;
    std::unordered_map<std::u16string, Listing> listings_;
    std::unordered_map<std::u16string, std::optional<FolderIdentity>> identities_;
    // Folder part of a path -> the names in that folder.
    std::unordered_map<std::u16string, Names> names_;
    std::u16string lastFolder_;
    const Names* lastNames_ = nullptr;
    bool stopped_ = false;
};

}  // namespace yolt

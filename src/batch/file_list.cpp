#include "batch/file_list.h"

#include <algorithm>

#include "batch/disk.h"
#include "batch/own_files.h"
#include "batch/wildcard.h"
#include "platform/path_parts.h"

namespace yolt {
namespace {

class Walk {
  public:
    Walk(Disk& disk, const OwnFiles& own, FileList& list, const std::function<bool()>& stop,
         const WalkOptions& options)
        : disk_(disk),
          own_(own),
          list_(list),
          stop_(stop),
          options_(options),
          include_(options.include),
          exclude_(options.exclude) {}

    void start(const std::u16string& path) {
        const PathKind kind = disk_.kind(path);
        if (kind == PathKind::File && own_.holds(path, disk_)) {
            return;
        }
        visit(path, kind, 0);
    }

  private:
    bool leftOut(std::u16string_view name) {
        if (exclude_.matches(name) || (!include_.empty() && !include_.matches(name))) {
            ++list_.excluded;
            return true;
        }
        return false;
    }

    void add(CollectedPath entry) {
        list_.entries.push_back(std::move(entry));
        ++list_.fileCount;
    }

    // Whether the folder at `path`, at `level` below the path it was given as, is or holds the
    // folder of the program's own files, as far as the walk went into it.
    bool visit(std::u16string path, PathKind kind, int level) {
        if (list_.full() || list_.stopped) {
            return false;
        }
        switch (kind) {
            case PathKind::Missing:
                return false;
            case PathKind::File:
                if (options_.targets != TargetKind::FoldersOnly && !leftOut(namePart(path))) {
                    add({std::move(path), Failure::None, {}});
                }
                return false;
            case PathKind::Folder:
                break;
        }
        // Below the depth, a folder is nothing to a run of files alone.
        const bool enters = !options_.depth || level < *options_.depth;
        if (!enters && options_.targets == TargetKind::Files) {
            return false;
        }
        std::u16string folderPath = withoutTrailingSeparators(path);
        const std::u16string_view name = namePart(folderPath);
        // Left out by name: not entered at all, however much it holds.
        if (exclude_.matches(name)) {
            ++list_.excluded;
            return false;
        }
        const std::optional<FolderIdentity> identity = disk_.identity(path);
        if (identity && std::find(walking_.begin(), walking_.end(), *identity) != walking_.end()) {
            return false;
        }
        const bool ownFolder = own_.isOwnFolder(identity, path);
        bool holdsOwn =
            ownFolder || (options_.targets != TargetKind::Files && own_.liesIn(folderPath));
        ListResult listed;
        if (enters) {
            if (identity) {
                walking_.push_back(*identity);
            }
            listed = disk_.list(path, [&](const FolderEntry& entry) {
                if (list_.full() || list_.stopped) {
                    return;
                }
                if (stop_ && stop_()) {
                    list_.stopped = true;
                    return;
                }
                std::u16string child = childPath(path, entry.name);
                const PathKind childKind = entry.kind ? *entry.kind : disk_.kind(child);
                if (childKind == PathKind::File && ownFolder && own_.isOwnName(entry.name)) {
                    return;
                }
                holdsOwn = visit(std::move(child), childKind, level + 1) || holdsOwn;
            });
            if (identity) {
                walking_.pop_back();
            }
        }
        if (listed.error) {
            list_.entries.push_back(
                {path, listed.replaced ? Failure::FolderReplaced : Failure::UnreadableFolder,
                 listed.error});
        } else if (options_.targets != TargetKind::Files && !list_.full() && !list_.stopped &&
                   (include_.empty() || !leftOut(name))) {
            add({std::move(folderPath), Failure::None, {}, true, holdsOwn});
        }
        return holdsOwn;
    }

    Disk& disk_;
    const OwnFiles& own_;
    FileList& list_;
    const std::function<bool()>& stop_;
    const WalkOptions& options_;
    const NameFilter include_;
    const NameFilter exclude_;
    std::vector<FolderIdentity> walking_;
};

// How deep a path lies: every separator counts, so a path under a folder always has more.
std::size_t separatorsIn(std::u16string_view path) {
    return static_cast<std::size_t>(std::count_if(path.begin(), path.end(), [](char16_t unit) {
        return kPathSeparators.find(unit) != std::u16string_view::npos;
    }));
}

}  // namespace

void collectFiles(Disk& disk, const OwnFiles& own, const std::u16string& path, FileList& list,
                  const std::function<bool()>& stopRequested, const WalkOptions& options) {
    // Room for the largest batch at once: growing the list would copy it again and again.
    if (list.limit && list.entries.capacity() < *list.limit) {
        list.entries.reserve(*list.limit);
    }
    Walk(disk, own, list, stopRequested, options).start(path);
}

void renameFoldersLast(std::vector<CollectedPath>& entries) {
    const auto firstFolder = std::stable_partition(
        entries.begin(), entries.end(), [](const CollectedPath& entry) { return !entry.folder; });
    if (firstFolder == entries.end()) {
        return;
    }
    std::vector<std::pair<std::size_t, CollectedPath>> folders;
    for (auto entry = firstFolder; entry != entries.end(); ++entry) {
        folders.emplace_back(separatorsIn(entry->path), std::move(*entry));
    }
    std::stable_sort(folders.begin(), folders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    auto into = firstFolder;
    for (auto& folder : folders) {
        *into++ = std::move(folder.second);
    }
}

}  // namespace yolt

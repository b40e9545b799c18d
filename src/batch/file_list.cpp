/*
 * Gathers the files of a run by walking a path depth first into a FileList. All levels of the
 * recursion share that one list, so a limit or a stop request reached deep down also keeps the
 * folders above from adding files. Folders open in the walk are remembered by identity, which is
 * how a link back to one of them is noticed.
 */
#include "batch/file_list.h"

#include <algorithm>

#include "batch/disk.h"
#include "batch/own_files.h"
#include "platform/path_parts.h"

namespace yolt {
namespace {

class Walk {
  public:
    Walk(Disk& disk, const OwnFiles& own, FileList& list, const std::function<bool()>& stop)
        : disk_(disk), own_(own), list_(list), stop_(stop) {}

    // A file given directly is checked by its whole path; files met inside a folder are checked by
    // name in visit, once the folder is known to be the program's own.
    void start(const std::u16string& path) {
        const PathKind kind = disk_.kind(path);
        if (kind == PathKind::File && own_.holds(path, disk_)) {
            return;
        }
        visit(path, kind);
    }

  private:
    void visit(std::u16string path, PathKind kind) {
        if (list_.full() || list_.stopped) {
            return;
        }
        switch (kind) {
            case PathKind::Missing:
                return;
            case PathKind::File:
                list_.entries.push_back({std::move(path), Failure::None, {}});
                ++list_.fileCount;
                return;
            case PathKind::Folder:
                break;
        }
        const std::optional<FolderIdentity> identity = disk_.identity(path);
        // Only folders still open above this one are compared: walk/loop leading back to walk is
        // dropped, while a folder reached through two separate links is listed twice. Without an
        // identity the check is skipped.
        if (identity && std::find(walking_.begin(), walking_.end(), *identity) != walking_.end()) {
            return;
        }
        const bool ownFolder = own_.isOwnFolder(identity, path);
        if (identity) {
            walking_.push_back(*identity);
        }
        const ListResult listed = disk_.list(path, [&](const FolderEntry& entry) {
            // The callback has no result to end the listing with, so every later entry has to be
            // turned away here as well.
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
            visit(std::move(child), childKind);
        });
        // Popped under the same condition as the push, so walking_ holds exactly the open folders
        // again when the parent goes on.
        if (identity) {
            walking_.pop_back();
        }
        if (listed.error) {
            // Files added before the error stay in the list. This entry leaves fileCount alone, so
            // it uses up none of the limit.
            list_.entries.push_back(
                {path, listed.replaced ? Failure::FolderReplaced : Failure::UnreadableFolder,
                 listed.error});
        }
    }

    Disk& disk_;
    const OwnFiles& own_;
    FileList& list_;
    const std::function<bool()>& stop_;
    std::vector<FolderIdentity> walking_;
};

}  // namespace

void collectFiles(Disk& disk, const OwnFiles& own, const std::u16string& path, FileList& list,
                  const std::function<bool()>& stopRequested) {
    // Room for the largest batch at once: growing the list would copy it again and again.
    if (list.limit && list.entries.capacity() < *list.limit) {
        list.entries.reserve(*list.limit);
    }
    Walk(disk, own, list, stopRequested).start(path);
}

}  // namespace yolt

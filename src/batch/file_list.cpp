#include "batch/file_list.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/path_separator.h"

namespace yolt {
namespace {

bool isFull(const FileList& list) {
    return list.paths.size() >= kMaxFiles;
}

void walk(FileList& list, const std::u16string& path, PathKind kind,
          std::vector<FolderIdentity>& walking) {
    if (isFull(list)) {
        return;
    }
    switch (kind) {
        case PathKind::Missing:
            return;
        case PathKind::File:
            list.paths.push_back(path);
            return;
        case PathKind::Folder:
            break;
    }
    const auto identity = folderIdentity(path);
    if (identity && std::find(walking.begin(), walking.end(), *identity) != walking.end()) {
        return;
    }
    const auto entries = listFolder(path);
    if (!entries) {
        return;
    }
    if (identity) {
        walking.push_back(*identity);
    }
    for (const FolderEntry& entry : *entries) {
        std::u16string child = path + kPathSeparator + entry.name;
        const PathKind childKind = entry.kind ? *entry.kind : pathKind(child);
        walk(list, child, childKind, walking);
        if (isFull(list)) {
            break;
        }
    }
    if (identity) {
        walking.pop_back();
    }
}

}  // namespace

bool collectFiles(FileList& list, const std::u16string& path) {
    std::vector<FolderIdentity> walking;
    walk(list, path, pathKind(path), walking);
    return !isFull(list);
}

}  // namespace yolt

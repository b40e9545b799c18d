// Which paths a run takes as targets, how deep it walks the given folders, and which names it
// leaves out. Every choice is off by default: files only, every level, nothing filtered.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace yolt {

enum class TargetKind { Files, FilesAndFolders, FoldersOnly };

struct WalkOptions {
    TargetKind targets = TargetKind::Files;
    // Levels walked below a given folder: nullopt, every level; 1, the folder's own entries; 0,
    // none (with folders as targets, only the given folders themselves).
    std::optional<int> depth = {};
    // Wildcard patterns (`*`, `?`) matched against the name alone, ignoring letter case. Include:
    // only matching names are targets (folders are still walked). Exclude: a matching file is no
    // target and a matching folder is not entered. Empty: no filter.
    std::vector<std::u16string> include = {};
    std::vector<std::u16string> exclude = {};
};

}  // namespace yolt

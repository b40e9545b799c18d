// The files of one run, gathered completely before the first rename.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace yolt {

// A run refuses this many files or more: 4999 is the largest batch.
inline constexpr std::size_t kMaxFiles = 5000;

struct FileList {
    std::vector<std::u16string> paths;
};

// Adds `path` if it is a file, or every file under it if it is a folder (depth first, in the
// order the platform lists entries, hidden entries and links to folders included). A folder that
// is already being walked further up (a link loop) is not entered again. Child paths are the
// folder path, a separator and the name, so a folder given with a trailing separator yields
// doubled separators. Paths are never shortened. Returns false once the list holds kMaxFiles.
bool collectFiles(FileList& list, const std::u16string& path);

}  // namespace yolt

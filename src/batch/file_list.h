// The files of one run, gathered completely before the first rename.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/failure.h"
#include "platform/system_error.h"

namespace yolt {

class Disk;
class OwnFiles;

// The dialog refuses a run of this many files or more: 4999 is its largest batch. The command
// line has no limit.
inline constexpr std::size_t kFirstRefusedFileCount = 5000;

struct CollectedPath {
    std::u16string path;
    // A file: None. A folder of the walk that could not be listed: UnreadableFolder, or
    // FolderReplaced where a link was put in its place since its parent's listing showed it.
    Failure failure = Failure::None;
    SystemError error;  // the system's reason it could not
    bool isFile() const { return failure == Failure::None; }
};

struct FileList {
    std::vector<CollectedPath> entries;  // in walk order
    std::size_t fileCount = 0;
    std::optional<std::size_t> limit;  // files the list may not reach; nullopt: none
    bool stopped = false;              // the walk was stopped on request before it was done
    bool full() const { return limit && fileCount >= *limit; }
};

// Adds `path` if it is a file, or every file under it if it is a folder (depth first, in the
// order the platform lists entries, hidden entries and links to folders included), and every
// folder on the way that cannot be listed. A folder that is already being walked further up (a
// link loop) is not entered again, and the program's own files are left out. Child paths are the
// folder path, a separator and the name, so a folder given with a trailing separator yields
// doubled separators. Paths are never shortened. Stops once the list reaches its limit, or when
// `stopRequested` (asked for each entry) says so.
void collectFiles(Disk& disk, const OwnFiles& own, const std::u16string& path, FileList& list,
                  const std::function<bool()>& stopRequested = {});

}  // namespace yolt

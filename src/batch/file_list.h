// The files (and, where the walk's options ask, the folders) of one run, gathered completely
// before the first rename.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/failure.h"
#include "batch/walk_options.h"
#include "platform/system_error.h"

namespace yolt {

class Disk;
class OwnFiles;

// The dialog refuses a run of this many files or more: 4999 is its largest batch. The command
// line has no limit.
inline constexpr std::size_t kFirstRefusedFileCount = 5000;

struct CollectedPath {
    std::u16string path;
    // A file or a folder to rename: None. A folder of the walk that could not be listed:
    // UnreadableFolder, or FolderReplaced where a link was put in its place since its parent's
    // listing showed it.
    Failure failure = Failure::None;
    SystemError error;    // the system's reason it could not
    bool folder = false;  // a folder to rename (given without the separators it may end in)
    // A folder to rename that is, or holds, the folder of the program's own files.
    bool holdsOwnFiles = false;
    bool failed() const { return failure != Failure::None; }
};

struct FileList {
    std::vector<CollectedPath> entries;  // in walk order, each folder after what it holds
    std::size_t fileCount = 0;           // files listed, and folders to rename
    std::optional<std::size_t> limit;    // what fileCount may not reach; nullopt: no limit
    std::size_t excluded = 0;            // names the include and exclude patterns left out
    bool stopped = false;                // the walk was stopped on request before it was done
    bool full() const { return limit && fileCount >= *limit; }
};

// Adds `path` if it is a file, or every file under it if it is a folder (depth first, in the
// order the platform lists entries, hidden entries and links to folders included), and every
// folder on the way that cannot be listed. `options` may ask for folders as well (or instead),
// fewer levels, and names picked or left out by pattern (walk_options.h); a folder to rename comes
// after everything listed under it, and one left out is not entered. A folder that is already being
// walked further up (a link loop) is not entered again, and the program's own files are left out.
// Child paths are the folder path, a separator and the name, so a folder given with a trailing
// separator yields doubled separators. Paths are never shortened. Stops once the list reaches its
// limit, or when `stopRequested` (asked for each entry) says so.
void collectFiles(Disk& disk, const OwnFiles& own, const std::u16string& path, FileList& list,
                  const std::function<bool()>& stopRequested = {}, const WalkOptions& options = {});

// The entries in the order they are renamed: files (and folders that could not be listed) in the
// order given, then the folders to rename, deepest first, so that none is renamed before what it
// holds.
void renameFoldersLast(std::vector<CollectedPath>& entries);

}  // namespace yolt

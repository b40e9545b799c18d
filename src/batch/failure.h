// Why a target file was not (or would not be) renamed.
#pragma once

#include <string_view>

#include "platform/system_error.h"

namespace yolt {

enum class Failure {
    None,              // renamed
    TargetExists,      // a file of the new name was there before the run
    TakenByEarlier,    // an earlier file of the same run was renamed to that name
    AlreadyRenamed,    // the file was renamed away earlier in the run (it was given twice)
    Missing,           // the file is gone
    PathTooLong,       // the old or the new path is longer than the system takes
    NameTooLong,       // the new name is longer than the file system allows
    EmptyName,         // the new name would be empty
    InvalidName,       // "." or "..": the name would leave the folder
    NotLoggable,       // a line break (or a character the log cannot hold) in a path
    OwnFile,           // the name is one of the program's own files
    UnreadableFolder,  // a folder of the walk could not be listed
    LogWriteFailed,    // the rename could not be logged, so it was not made
    RenameFailed,      // the system refused for another reason (access, a file in use)
    InvalidRecord,     // an undo's log record names no file a rename can take (a NUL in a path)
    FolderReplaced,    // the folder was swapped for another (a link) since the run listed it
    RegexGaveUp,       // the regular expression gave up on the name (too much work to tell)
    NoDateTaken,       // the new name shows when the file was taken, which it does not tell
    NoCreationTime,  // the new name shows when the file was created, which the system does not keep
};

// What became of one rename: the failure, and the system's own reason where the failure's word
// names no cause (RenameFailed, UnreadableFolder, LogWriteFailed).
struct RenameStatus {
    Failure failure = Failure::None;
    SystemError system;
    bool operator==(const RenameStatus&) const = default;
};

// The reason as one word, as the command line's JSON and the error log give it
// ("target_exists"); "renamed" for None.
std::string_view failureName(Failure failure);

}  // namespace yolt

// File services: exactly what the rename run, the undo and the logs rely on.
// Relative paths resolve against the current folder, for every operation alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace yolt {

// Why a rename did not happen.
enum class RenameError {
    None,
    TargetExists,    // also a different file whose name differs only in letter case (Windows)
    Missing,         // the source is gone (or a folder on the way)
    NameTooLong,     // the file system refuses the name or the path as too long
    FolderReplaced,  // the folder is no longer the one the run listed (see FolderHandles)
    Other,           // access denied, file in use, …: `system` says which
};

struct RenameResult {
    RenameError error = RenameError::None;
    SystemError system;  // the call's own error code, whatever `error` is
};

// How the listing of a folder ended: `error` when it could not be listed whole, and `replaced`
// when that is because the folder is no longer the one the walk found there (see FolderHandles).
struct ListResult {
    SystemError error;
    bool replaced = false;
    bool operator==(const ListResult&) const = default;
};

// Renames or moves `from` to `to`, never replacing. Renaming a path to itself succeeds without
// touching the file. Windows: MoveFileExW with MOVEFILE_WRITE_THROUGH. Linux:
// renameat2(RENAME_NOREPLACE); only where the filesystem lacks it, link() + unlink().
[[nodiscard]] RenameResult renameFile(const std::u16string& from, const std::u16string& to);

// Moves `from` over `to`, replacing it in one step: the swap that makes a finished file the
// one in use. Windows: MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH.
[[nodiscard]] bool replaceFile(const std::u16string& from, const std::u16string& to);

// Removes a file (a link itself, not what it names); true when it was removed.
[[nodiscard]] bool deleteFile(const std::u16string& path);

// False exactly when the path's attributes cannot be read (it does not exist, or is empty).
bool fileExists(const std::u16string& path);

// Whether the file system can hold `name` as one name: at most 255 bytes on Linux, 255 UTF-16
// units on Windows.
bool fitsNameLimit(std::u16string_view name);

// Whether the system takes `path` whole: on Linux any path (the files of a run are renamed name by
// name in folders held open), on Windows up to 32,767 units (the "\\?\" form).
bool fitsPathLimit(std::u16string_view path);

// Which folder a path is, so a walk can tell a folder it is already inside (volume and file index
// on Windows, device and inode on Linux).
struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FolderIdentity&) const = default;
};

enum class PathKind { Missing, File, Folder };

// What a path names. Links to folders count as folders; a link whose target is missing is a file.
PathKind pathKind(const std::u16string& path);

// The identity of a folder; nullopt when it cannot be read.
std::optional<FolderIdentity> folderIdentity(const std::u16string& path);

// Whether the two paths name one file (a link itself, not what it names): on a file system that
// ignores letter case, "a.JPG" and "a.jpg" do.
bool sameFile(const std::u16string& a, const std::u16string& b);

// Whether the file at `path` has exactly that name on disk, letter case included (a file system
// that ignores case finds "a.jpg" also when the file is "a.JPG").
bool nameStands(const std::u16string& path);

struct FolderEntry {
    std::u16string name;
    // What pathKind would say of the entry, when the listing already tells (it saves a query per
    // file in large folders); nullopt for links (Windows: folders that are links or junctions),
    // whose kind is that of what they name. Folder is a folder itself, never a link to one.
    std::optional<PathKind> kind;
};

// Hands every entry of a folder (without "." and ".."), hidden ones included, to `visit`, in the
// order the platform lists them; the error when the folder cannot be listed, none when it was.
// The listing stays open while `visit` runs, so a walk can go down into a subfolder from it. A
// listing that fails part-way has handed out the entries read until then, and returns the error.
[[nodiscard]] SystemError forEachEntry(const std::u16string& path,
                                       const std::function<void(FolderEntry)>& visit);

}  // namespace yolt

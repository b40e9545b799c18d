// File services: exactly what the rename run, the undo and the logs rely on.
// Relative paths resolve against the current folder, for every operation alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yolt {

// Renames or moves `from` to `to`, never replacing: fails when `to` exists (on Windows also when
// it exists in another letter case) or `from` is missing. Renaming a path to itself succeeds
// without touching the file. Windows: MoveFileExW with MOVEFILE_WRITE_THROUGH. Linux:
// renameat2(RENAME_NOREPLACE); only where the filesystem lacks it, link() + unlink().
bool renameFile(const std::u16string& from, const std::u16string& to);

// Removes a file; true when it was removed.
bool deleteFile(const std::u16string& path);

// False exactly when the path's attributes cannot be read (it does not exist, or is empty).
bool fileExists(const std::u16string& path);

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

struct FolderEntry {
    std::u16string name;
    // What pathKind would say of the entry, when the listing already tells (it saves a query per
    // file in large folders); nullopt for links and where the file system does not say.
    std::optional<PathKind> kind;
};

// The entries of a folder (without "." and ".."), hidden ones included, in the order the
// platform lists them; nullopt when the folder cannot be listed.
std::optional<std::vector<FolderEntry>> listFolder(const std::u16string& path);

}  // namespace yolt

// Linux only: paths as a folder to work in and a name in it, and the fallback rename where the
// file system lacks RENAME_NOREPLACE.
#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <string>

#include "platform/files.h"

namespace yolt {

// A path the system takes at once, or (when it is longer than PATH_MAX) its folder opened by
// walking down from the root a name at a time, and the name in it: for the *at calls.
class AtPath {
  public:
    explicit AtPath(const std::string& path);
    ~AtPath();
    AtPath(const AtPath&) = delete;
    AtPath& operator=(const AtPath&) = delete;

    bool ok() const { return folder_ != -1; }  // the folder could be opened
    int folder() const { return folder_; }     // AT_FDCWD for a path the system takes at once
    const char* name() const { return name_.c_str(); }

  private:
    int folder_;
    bool owned_ = false;
    std::string name_;
};

// The folder `path` names, opened: at once where the system takes the path, else by walking down
// from the root (or the current folder) a name at a time. -1 with errno set when it cannot be.
int openFolder(const std::string& path);

// Hands every entry of the open folder `fd` (which it takes and closes) to `visit`, as
// forEachEntry does. `next` reads the listing's next entry as readdir does (a test puts one that
// fails in its place): an error it sets is the listing's, not its end.
using ReadEntry = dirent* (*)(DIR*);
SystemError listOpenFolder(int fd, const std::function<void(FolderEntry)>& visit,
                           ReadEntry next = readdir);

// The file at `path` opened with `flags` (and O_CREAT's `mode`), only when it is a regular file:
// never blocked on the way (a FIFO waiting for a writer) and never left open on anything else.
// -1 with errno set when it cannot be: EISDIR for a folder, EINVAL for any other kind of file.
int openRegularFile(const char* path, int flags, mode_t mode = 0);

// link() then unlink() relative to folders: fails when `to` exists, on folders, and on file
// systems without hard links; when the old name cannot be removed the new link is removed again.
bool renameByLink(int fromFolder, const char* from, int toFolder, const char* to);

// The rename of a name in one open folder to a name in another, never replacing, as renameFile
// does it.
RenameResult renameAt(int fromFolder, const char* from, int toFolder, const char* to);

}  // namespace yolt

// The folders a run works in, each opened once and kept open (a bounded number of them at a
// time). Renames name their files relative to the open folder: so a path may be longer than the
// system takes at once (Linux), and a folder the walk listed that has been swapped for another
// since (a link put in its place) is not renamed in: the rename fails as FolderReplaced. On
// Windows a folder is held open without delete sharing, so it cannot be renamed or replaced while
// the run works in it.
//
// A walk goes down into a folder while its parent's listing is under way. A folder that listing
// has just handed out as a folder itself (FolderEntry::kind) is opened as that entry, never
// through a link put in its place since (Linux: relative to the listing, without following a
// link); in the race, its identity and its listing fail. Links the listing hands out as links are
// followed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace yolt {

class FolderHandles {
  public:
    FolderHandles();
    ~FolderHandles();
    FolderHandles(const FolderHandles&) = delete;
    FolderHandles& operator=(const FolderHandles&) = delete;

    // The folder's identity, taken as that of the folder at this path for the rest of the run.
    std::optional<FolderIdentity> identity(const std::u16string& folder);
    // Lists the folder it holds open (Linux: through its handle; Windows: by its path, which no
    // one can take from it meanwhile). A folder that is not the one the walk found there fails
    // with `replaced` set.
    ListResult list(const std::u16string& folder, const std::function<void(FolderEntry)>& visit);
    // renameFile, relative to the open folders of both paths.
    RenameResult rename(const std::u16string& from, const std::u16string& to);

  private:
    struct Open;
    std::unique_ptr<Open> open_;
};

}  // namespace yolt

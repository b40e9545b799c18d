/*
 * Tells whether a path is one of the program's own files, by its name and its folder together. The
 * constructor takes the names and the folder identities once, and later checks compare against
 * that snapshot. The disk is asked about a path's folder only after a name has matched. A
 * default-made object answers false throughout.
 */
#include "batch/own_files.h"

#include <algorithm>

#include "batch/disk.h"
#include "platform/file_io.h"
#include "platform/name_identity.h"
#include "platform/path_parts.h"

namespace yolt {

OwnFiles::OwnFiles(const ProgramFiles& files, Disk& disk)
    : known_(true), folderPath_(programFolder(files)) {
    folder_ = disk.identity(folderPath_);
    for (const std::u16string& name : programFileNames(files)) {
        names_.push_back(nameIdentity(name));
    }
    historyName_ = nameIdentity(namePart(files.history));
    historyPath_ = files.history;
    history_ = disk.identity(files.history);
}

bool OwnFiles::isOwnName(std::u16string_view name) const {
    if (!known_) {
        return false;
    }
    return std::any_of(names_.begin(), names_.end(), [&](const std::u16string& own) {
        // Letter case does not change a name's length: most names are told apart by it alone.
        return (own.size() == name.size() && own == nameIdentity(name)) ||
               isScratchFileOf(name, own);
    });
}

bool OwnFiles::isOwnFolder(const std::optional<FolderIdentity>& identity,
                           const std::u16string& folder) const {
    if (!known_) {
        return false;
    }
    // Different spellings of one folder can share an identity, so the path texts, compared
    // exactly, decide only where either side has none.
    if (identity && folder_) {
        return *identity == *folder_;
    }
    return folder == folderPath_;
}

bool OwnFiles::liesIn(std::u16string_view folder) const {
    if (!known_ || folder.empty() || folderPath_.size() < folder.size() ||
        nameIdentity(std::u16string_view(folderPath_).substr(0, folder.size())) !=
            nameIdentity(folder)) {
        return false;
    }
    // The match must end at a separator. With own folder "/a/bin", "/a/bi" fails because "n"
    // follows, "/a" passes by the "/" after it, and "/" by its own last unit.
    return folderPath_.size() == folder.size() ||
           kPathSeparators.find(folderPath_[folder.size()]) != std::u16string_view::npos ||
           kPathSeparators.find(folder.back()) != std::u16string_view::npos;
}

bool OwnFiles::holds(const std::u16string& path, Disk& disk) const {
    const std::u16string folder(folderPart(path));
    // Every file in the history of runs, whatever its name.
    if (known_ && !folder.empty() && nameIdentity(namePart(folder)) == historyName_) {
        const std::optional<FolderIdentity> identity = disk.identity(folder);
        // Only files directly in the history folder match here, since `folder` is the path's
        // immediate parent.
        if (identity && history_ ? *identity == *history_ : folder == historyPath_) {
            return true;
        }
    }
    if (!isOwnName(namePart(path))) {
        return false;
    }
    // A bare file name lies in the current folder, which needs a path of its own to be identified.
    const std::u16string listed = folder.empty() ? u"." : folder;
    return isOwnFolder(disk.identity(listed), listed);
}

}  // namespace yolt

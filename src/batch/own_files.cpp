#include "batch/own_files.h"

#include <algorithm>

#include "batch/disk.h"
#include "platform/file_io.h"
#include "platform/name_identity.h"
#include "platform/path_separator.h"

namespace yolt {
namespace {

std::size_t separatorAt(std::u16string_view path) {
    return path.find_last_of(kPathSeparators);
}

}  // namespace

OwnFiles::OwnFiles(const ProgramFiles& files, Disk& disk)
    : known_(true), folderPath_(programFolder(files)) {
    folder_ = disk.identity(folderPath_);
    for (const std::u16string& name : programFileNames(files)) {
        names_.push_back(nameIdentity(name));
    }
}

bool OwnFiles::isOwnName(std::u16string_view name) const {
    if (!known_) {
        return false;
    }
    if (isScratchFileName(name)) {
        return true;
    }
    // Most names differ in length from all of them, and letter case does not change length.
    if (std::none_of(names_.begin(), names_.end(),
                     [&](const std::u16string& own) { return own.size() == name.size(); })) {
        return false;
    }
    const std::u16string identity = nameIdentity(name);
    return std::find(names_.begin(), names_.end(), identity) != names_.end();
}

bool OwnFiles::isOwnFolder(const std::optional<FolderIdentity>& identity,
                           const std::u16string& folder) const {
    if (!known_) {
        return false;
    }
    if (identity && folder_) {
        return *identity == *folder_;
    }
    return folder == folderPath_;
}

bool OwnFiles::holds(const std::u16string& path, Disk& disk) const {
    if (!isOwnName(namePart(path))) {
        return false;
    }
    const std::u16string folder = folderPart(path);
    const std::u16string listed = folder.empty() ? u"." : folder;
    return isOwnFolder(disk.identity(listed), listed);
}

std::u16string folderPart(const std::u16string& path) {
    const std::size_t separator = separatorAt(path);
    if (separator == std::u16string::npos) {
        return {};
    }
    // A root keeps its separator: "/" and "C:\" name folders, "" and "C:" do not.
    return path.substr(0,
                       separator == 0 || path[separator - 1] == u':' ? separator + 1 : separator);
}

std::u16string_view namePart(const std::u16string& path) {
    const std::size_t separator = separatorAt(path);
    return separator == std::u16string::npos ? std::u16string_view(path)
                                             : std::u16string_view(path).substr(separator + 1);
}

}  // namespace yolt

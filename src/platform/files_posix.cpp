#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/files.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {
namespace {

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace

bool renameByLink(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    if (unlink(from.c_str()) != 0) {
        unlink(to.c_str());
        return false;
    }
    return true;
}

RenameResult renameFile(const std::u16string& from, const std::u16string& to) {
    // Kept from call to call: a run renames thousands of files, one after another.
    thread_local std::string source;
    thread_local std::string target;
    source.clear();
    target.clear();
    appendUtf8(source, from);
    appendUtf8(target, to);
    // RENAME_NOREPLACE refuses a path renamed to itself; Windows lets it succeed untouched.
    if (source == target) {
        if (exists(source)) {
            return {};
        }
        return {RenameError::Missing, lastSystemError()};
    }
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // Only a filesystem without RENAME_NOREPLACE gets the non-atomic way; never a plain rename(),
    // which would replace an existing file.
    if ((errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) && renameByLink(source, target)) {
        return {};
    }
    const SystemError system = lastSystemError();
    switch (errno) {
        case EEXIST:
        case ENOTEMPTY:
            return {RenameError::TargetExists, system};
        case ENOENT:
        case ENOTDIR:
            return {RenameError::Missing, system};
        case ENAMETOOLONG:
            return {RenameError::NameTooLong, system};
        default:
            return {RenameError::Other, system};
    }
}

bool replaceFile(const std::u16string& from, const std::u16string& to) {
    return rename(toUtf8(from).c_str(), toUtf8(to).c_str()) == 0;
}

bool fitsNameLimit(std::u16string_view name) {
    return utf8Size(name) <= NAME_MAX;
}

bool deleteFile(const std::u16string& path) {
    return unlink(toUtf8(path).c_str()) == 0;
}

bool fileExists(const std::u16string& path) {
    return !path.empty() && exists(toUtf8(path));
}

PathKind pathKind(const std::u16string& path) {
    if (path.empty()) {
        return PathKind::Missing;
    }
    const std::string bytes = toUtf8(path);
    struct stat info;
    if (stat(bytes.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
    }
    return exists(bytes) ? PathKind::File : PathKind::Missing;
}

std::optional<FolderIdentity> folderIdentity(const std::u16string& path) {
    struct stat info;
    if (stat(toUtf8(path).c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev),
                          static_cast<std::uint64_t>(info.st_ino)};
}

bool sameFile(const std::u16string& a, const std::u16string& b) {
    struct stat first;
    struct stat second;
    return lstat(toUtf8(a).c_str(), &first) == 0 && lstat(toUtf8(b).c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A Linux file system keeps the name given at the last rename, whether or not it ignores case.
bool nameStands(const std::u16string& path) {
    return fileExists(path);
}

SystemError forEachEntry(const std::u16string& path,
                         const std::function<void(FolderEntry)>& visit) {
    DIR* folder = opendir(toUtf8(path).c_str());
    if (folder == nullptr) {
        return lastSystemError();
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        std::optional<PathKind> kind;
        if (entry->d_type == DT_DIR) {
            kind = PathKind::Folder;
        } else if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) {
            kind = PathKind::File;
        }
        visit({toUtf16(name), kind});
    }
    closedir(folder);
    return {};
}

}  // namespace yolt

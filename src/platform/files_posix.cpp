/*
 * Carries out the file operations on Linux with the *at system calls. A path is typically
 * converted to UTF-8 and wrapped in an AtPath, which yields a folder descriptor and a name in it,
 * so that paths beyond PATH_MAX can be used too. Errors travel in errno, which is why openFolder
 * and openRegularFile save it around close(). Renames that must not replace go through renameAt,
 * listings through listOpenFolder, and AT_SYMLINK_NOFOLLOW decides call by call whether a link is
 * followed.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include "platform/files.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// PATH_MAX counts the terminating null, so the longest path that fits has PATH_MAX - 1 bytes.
bool fits(const std::string& path) {
    return path.size() < PATH_MAX;
}

// Where the name of a UTF-8 path begins, and the folder before it ("/" for the root's names).
std::size_t nameAt(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Drops the slashes before the name but keeps a leading one: "a/b" gives "a", "/b" gives "/", and
// a bare "b" gives "", which openFolder takes as the current folder.
std::string folderOf(const std::string& path) {
    std::size_t end = nameAt(path);
    while (end > 1 && path[end - 1] == '/') {
        --end;
    }
    return path.substr(0, end);
}

FolderIdentity identityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// A folder itself is told from a link to one: only the link is followed to what it names.
std::optional<PathKind> kindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
        case DT_DIR:
            return PathKind::Folder;
        case DT_LNK:
            return std::nullopt;
        case DT_UNKNOWN:
            break;
        default:
            return PathKind::File;
    }
    // A file system that does not say in its listing.
    struct stat info;
    if (fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(info.st_mode)) {
        return std::nullopt;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
}

}  // namespace

int openFolder(const std::string& path) {
    if (fits(path)) {
        return ::open(path.empty() ? "." : path.c_str(), kFolderFlags);
    }
    // Too long for one call: each step opens the next name relative to the folder before it and
    // then closes that one, so at most two descriptors are open at a time. An empty piece, as in
    // "a//b", is skipped.
    int folder = path.starts_with('/') ? ::open("/", kFolderFlags) : ::open(".", kFolderFlags);
    for (std::size_t at = 0; folder >= 0 && at < path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        if (end > at) {
            const int next = openat(folder, path.substr(at, end - at).c_str(), kFolderFlags);
            // close() may overwrite errno, so the error of openat is put back for the caller. A
            // failed step leaves -1 in folder, which ends the loop.
            const int error = errno;
            ::close(folder);
            errno = error;
            folder = next;
        }
        at = end + 1;
    }
    return folder;
}

// A path that fits stays whole in name_ beside AT_FDCWD, which needs no closing. A longer one is
// split, and the folder opened for it is owned and closed by the destructor. A failed open leaves
// -1, a value other than AT_FDCWD, so ok() can tell them apart.
AtPath::AtPath(const std::string& path) : folder_(AT_FDCWD), name_(path) {
    if (fits(path)) {
        return;
    }
    folder_ = openFolder(folderOf(path));
    owned_ = folder_ >= 0;
    name_ = path.substr(nameAt(path));
}

AtPath::~AtPath() {
    if (owned_) {
        ::close(folder_);
    }
}

bool renameByLink(int fromFolder, const char* from, int toFolder, const char* to) {
    // linkat fails with EEXIST when the target name is taken, so this way cannot replace a file
    // either. Between the two calls the file has both names.
    if (linkat(fromFolder, from, toFolder, to, 0) != 0) {
        return false;
    }
    if (unlinkat(fromFolder, from, 0) != 0) {
        unlinkat(toFolder, to, 0);
        return false;
    }
    return true;
}

RenameResult renameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    if (renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) {
        return {};
    }
    // Only a file system without RENAME_NOREPLACE gets the non-atomic way; never a plain
    // rename(), which would replace an existing file.
    if ((errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) &&
        renameByLink(fromFolder, from, toFolder, to)) {
        return {};
    }
    // When the fallback ran, errno is by now that of the link route: EPERM from linking a folder,
    // for instance, ends as Other.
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

RenameResult renameFile(const std::u16string& from, const std::u16string& to) {
    const std::string source = toUtf8(from);
    const std::string target = toUtf8(to);
    const AtPath at(source);
    // RENAME_NOREPLACE refuses a path renamed to itself; Windows lets it succeed untouched.
    if (source == target) {
        struct stat info;
        if (at.ok() && fstatat(at.folder(), at.name(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            return {};
        }
        return {RenameError::Missing, lastSystemError()};
    }
    const AtPath into(target);
    if (!at.ok() || !into.ok()) {
        return {RenameError::Missing, lastSystemError()};
    }
    return renameAt(at.folder(), at.name(), into.folder(), into.name());
}

bool replaceFile(const std::u16string& from, const std::u16string& to) {
    const AtPath at(toUtf8(from));
    const AtPath into(toUtf8(to));
    return at.ok() && into.ok() &&
           renameat(at.folder(), at.name(), into.folder(), into.name()) == 0;
}

bool fitsNameLimit(std::u16string_view name) {
    // The limit is in bytes of UTF-8: "é" 128 times is 128 UTF-16 units but 256 bytes, and does
    // not fit.
    return utf8Size(name) <= NAME_MAX;
}

bool fitsPathLimit(std::u16string_view) {
    return true;
}

bool deleteFile(const std::u16string& path) {
    const AtPath at(toUtf8(path));
    return at.ok() && unlinkat(at.folder(), at.name(), 0) == 0;
}

SystemError makeFolder(const std::u16string& path) {
    const AtPath at(toUtf8(path));
    if (!at.ok()) {
        return lastSystemError();
    }
    if (mkdirat(at.folder(), at.name(), 0777) == 0) {
        return {};
    }
    // The error is saved first because pathKind makes system calls of its own. A folder already
    // there, or a link to one, counts as success, while a file in its place keeps the error.
    const SystemError error = lastSystemError();
    return pathKind(path) == PathKind::Folder ? SystemError{} : error;
}

bool fileExists(const std::u16string& path) {
    if (path.empty()) {
        return false;
    }
    const AtPath at(toUtf8(path));
    struct stat info;
    return at.ok() && fstatat(at.folder(), at.name(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

PathKind pathKind(const std::u16string& path) {
    if (path.empty()) {
        return PathKind::Missing;
    }
    const AtPath at(toUtf8(path));
    struct stat info;
    if (!at.ok()) {
        return PathKind::Missing;
    }
    // The link is followed first. Only when that fails does the second query, of the link itself,
    // tell a dangling link (File) from nothing at all (Missing).
    if (fstatat(at.folder(), at.name(), &info, 0) == 0) {
        return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
    }
    return fstatat(at.folder(), at.name(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? PathKind::File
                                                                            : PathKind::Missing;
}

std::optional<FolderIdentity> folderIdentity(const std::u16string& path) {
    const AtPath at(toUtf8(path));
    struct stat info;
    if (!at.ok() || fstatat(at.folder(), at.name(), &info, 0) != 0) {
        return std::nullopt;
    }
    return identityOf(info);
}

// Two hard links to one file also count as the same, since they share device and inode.
bool sameFile(const std::u16string& a, const std::u16string& b) {
    const AtPath first(toUtf8(a));
    const AtPath second(toUtf8(b));
    struct stat one;
    struct stat other;
    return first.ok() && second.ok() &&
           fstatat(first.folder(), first.name(), &one, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstatat(second.folder(), second.name(), &other, AT_SYMLINK_NOFOLLOW) == 0 &&
           identityOf(one) == identityOf(other);
}

// A file system that ignores letter case (ntfs-3g's ignore_case, ext4's casefold) finds the file
// by its name in any letters; only its listing tells the name it keeps. Most file systems tell the
// name in other letters apart at once, so the listing is read only where they do not.
bool nameStands(const std::u16string& path) {
    if (!fileExists(path)) {
        return false;
    }
    const std::string full = toUtf8(path);
    const std::string name = full.substr(nameAt(full));
    std::string other = name;
    bool plainLetters = true;
    // Swaps the case of ASCII letters only: "a.JPG" becomes "A.jpg". Bytes from 0x80 up stay as
    // they are, but plainLetters notes them: they may belong to letters whose case the file system
    // ignores, so such a name can still need the listing.
    for (char& c : other) {
        const auto byte = static_cast<unsigned char>(c);
        plainLetters = plainLetters && byte < 0x80;
        if (byte >= 'a' && byte <= 'z') {
            c = static_cast<char>(byte - 'a' + 'A');
        } else if (byte >= 'A' && byte <= 'Z') {
            c = static_cast<char>(byte - 'A' + 'a');
        }
    }
    if (other == name && plainLetters) {
        return true;  // no letters: no other spelling
    }
    if (other != name) {
        const std::u16string otherPath = toUtf16(full.substr(0, nameAt(full)) + other);
        // If the swapped name is absent or is another file, case matters here, and the name that
        // was found is the real one.
        if (!fileExists(otherPath) || !sameFile(path, otherPath)) {
            return true;
        }
    }
    bool listed = false;
    const std::u16string wanted = toUtf16(name);
    const SystemError error = forEachEntry(toUtf16(folderOf(full)), [&](const FolderEntry& entry) {
        listed = listed || entry.name == wanted;
    });
    // A listing that fails counts as the name standing, as nothing has disproved it.
    return listed || error;
}

SystemError forEachEntry(const std::u16string& path,
                         const std::function<void(FolderEntry)>& visit) {
    return listOpenFolder(openFolder(toUtf8(path)), visit);
}

SystemError listOpenFolder(int fd, const std::function<void(FolderEntry)>& visit, ReadEntry next) {
    // On success the stream owns fd, and closedir closes it. When fdopendir fails, fd still has to
    // be closed here, after the error is read.
    DIR* folder = fd >= 0 ? fdopendir(fd) : nullptr;
    if (folder == nullptr) {
        const SystemError error = lastSystemError();
        if (fd >= 0) {
            ::close(fd);
        }
        return error;
    }
    SystemError error;
    for (;;) {
        // readdir leaves errno as it was at the listing's end, and sets it on an error.
        errno = 0;
        const dirent* entry = next(folder);
        if (entry == nullptr) {
            error = lastSystemError();
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        visit({toUtf16(name), kindOf(dirfd(folder), *entry)});
    }
    closedir(folder);
    return error;
}

int openRegularFile(const char* path, int flags, mode_t mode) {
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer before its type could
    // be checked. The flag is cleared again below, so a regular file comes back with it off.
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    int error = 0;
    if (fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    } else if (const int status = fcntl(fd, F_GETFL);
               status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace yolt

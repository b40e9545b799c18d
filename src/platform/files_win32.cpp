/*
 * Carries out the file operations on Windows with the wide Win32 calls. Paths go through
 * systemPath and then wide on their way to the system, and listed names come back through
 * fromWide. Errors are read with lastSystemError right after the failing call, since a later call
 * may overwrite them. The identity checks share one helper that opens the path and reads its
 * volume and file index.
 */
#include <windows.h>

#include "platform/files.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {

RenameResult renameFile(const std::u16string& from, const std::u16string& to) {
    // The comparison is exact, so a change of letter case alone goes on to MoveFileExW.
    if (from == to) {
        if (fileExists(from)) {
            return {};
        }
        return {RenameError::Missing, lastSystemError()};
    }
    // Without MOVEFILE_REPLACE_EXISTING an existing target makes the call fail. Without
    // MOVEFILE_COPY_ALLOWED so does moving a file to another volume, instead of becoming a copy.
    if (MoveFileExW(wide(systemPath(from)), wide(systemPath(to)), MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    const SystemError system = lastSystemError();
    switch (system.code) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return {RenameError::TargetExists, system};
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return {RenameError::Missing, system};
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return {RenameError::NameTooLong, system};
        default:
            return {RenameError::Other, system};
    }
}

bool replaceFile(const std::u16string& from, const std::u16string& to) {
    return MoveFileExW(wide(systemPath(from)), wide(systemPath(to)),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool fitsNameLimit(std::u16string_view name) {
    return name.size() <= 255;
}

bool fitsPathLimit(std::u16string_view path) {
    // Room is kept for the 8 units of the prefix, so a path may have up to 32,759.
    return path.size() + std::u16string_view(u"\\\\?\\UNC\\").size() <= 32767;
}

bool deleteFile(const std::u16string& path) {
    return DeleteFileW(wide(systemPath(path))) != 0;
}

SystemError makeFolder(const std::u16string& path) {
    if (CreateDirectoryW(wide(systemPath(path)), nullptr) != 0) {
        return {};
    }
    // Saved before pathKind makes a system call of its own. A folder already there counts as
    // success.
    const SystemError error = lastSystemError();
    return pathKind(path) == PathKind::Folder ? SystemError{} : error;
}

bool fileExists(const std::u16string& path) {
    return GetFileAttributesW(wide(systemPath(path))) != INVALID_FILE_ATTRIBUTES;
}

PathKind pathKind(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(wide(systemPath(path)));
    if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES) {
        return PathKind::Missing;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
}

namespace {

// The volume and file index of what `path` names; `flags` say whether a link is followed.
std::optional<FolderIdentity> identityOf(const std::u16string& path, DWORD flags) {
    // Access 0 is enough to query the file, and full sharing avoids conflicts with others that
    // have it open. CreateFileW gives handles to folders only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE file = CreateFileW(wide(systemPath(path)), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // High 1 and low 2 give 4,294,967,298.
    return FolderIdentity{info.dwVolumeSerialNumber,
                          (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<FolderIdentity> folderIdentity(const std::u16string& path) {
    return identityOf(path, 0);
}

bool sameFile(const std::u16string& a, const std::u16string& b) {
    const auto first = identityOf(a, FILE_FLAG_OPEN_REPARSE_POINT);
    // Testing first keeps two unreadable paths from passing as one file, since two nullopts
    // compare equal.
    return first && first == identityOf(b, FILE_FLAG_OPEN_REPARSE_POINT);
}

bool nameStands(const std::u16string& path) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(wide(systemPath(path)), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    // The search finds a name in any letter case but returns it as stored: a lookup of "a.jpg" may
    // yield "a.JPG", which fails this comparison.
    return fromWide(entry.cFileName) == namePart(path);
}

SystemError forEachEntry(const std::u16string& path,
                         const std::function<void(FolderEntry)>& visit) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(wide(systemPath(path + u"\\*.*")), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        const SystemError error = lastSystemError();
        // The root of an empty drive has no "." or ".." to find: it is listed, and empty.
        if (error.code == ERROR_FILE_NOT_FOUND && pathKind(path) == PathKind::Folder) {
            return {};
        }
        return error;
    }
    // FindFirstFileW has already delivered an entry, so the body runs before the next one is asked
    // for.
    do {
        std::u16string name = fromWide(entry.cFileName);
        if (name != u"." && name != u"..") {
            // The same attributes GetFileAttributesW gives for the entry's path; a folder that is
            // a link or a junction is left for pathKind, like a link on Linux.
            const DWORD attributes = entry.dwFileAttributes;
            std::optional<PathKind> kind = PathKind::File;
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                kind = attributes & FILE_ATTRIBUTE_REPARSE_POINT ? std::nullopt
                                                                 : std::optional(PathKind::Folder);
            }
            visit({std::move(name), kind});
        }
    } while (FindNextFileW(search, &entry));
    // FindNextFileW returns false at the end and on a failure alike. Only the last error tells
    // them apart, and it has to be read before FindClose.
    const SystemError error = lastSystemError();
    FindClose(search);
    return error.code == ERROR_NO_MORE_FILES ? SystemError{} : error;
}

}  // namespace yolt

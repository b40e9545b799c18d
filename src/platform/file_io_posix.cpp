/*
 * Reads, replaces and extends files through POSIX descriptors. Both ways of replacing fill a
 * scratch file in the target's folder and rename it into place, and remove it if a step up to the
 * rename fails. Descriptor closes the file on every early return; on success release() passes it
 * to an AppendFile, which counts the size itself from then on.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/file_io.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {
namespace {

// Closes the descriptor when it goes out of scope, unless released.
struct Descriptor {
    // A value of -1 means there is nothing to close.
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // The source is left at -1, so that only one of the two closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int release() { return std::exchange(fd, -1); }
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part: of 10 bytes with 4 written, the next round sends the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a replacing rename must land on: the target of a symbolic link rather than the link.
std::string linkTarget(const std::string& path) {
    struct stat status;
    // lstat looks at the link itself, where stat would follow it. A missing file or one that is no
    // link keeps its path.
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    // Given no buffer, realpath allocates the result, which has to be freed once it is copied.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string target(resolved);
    free(resolved);
    return target;
}

// A new file beside `path` that no one else uses, named after it (see isScratchFileOf).
int createScratchFile(const std::string& path, std::string& scratch) {
    // The process id keeps processes apart and the counter keeps calls and threads apart. For
    // a.ini in process 42 with the counter at 7, the name is a.ini.~42-7.
    static std::atomic<unsigned> counter = 0;
    const std::string prefix = path + toUtf8(kScratchMark) + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        scratch = prefix + std::to_string(counter++);
        const int fd =
            ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // O_EXCL makes the open fail where the name is taken, and only then is the next number
        // tried. Any other error would come back for every name, so it ends the search at once.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A scratch file holding `bytes`, handed to the disk; its descriptor, or -1.
// `durable`: handed to the disk before it takes the file's place.
int writeScratchFile(const std::string& beside, std::string_view bytes, bool durable,
                     std::string& scratch) {
    Descriptor file(createScratchFile(beside, scratch));
    if (file.fd < 0) {
        return -1;
    }
    if (!writeAll(file.fd, bytes) || (durable && fsync(file.fd) != 0)) {
        unlink(scratch.c_str());
        return -1;
    }
    // Without the release, the destructor would close the descriptor being returned.
    return file.release();
}

}  // namespace

namespace {

// The file opened for reading, or its status and error in `result`.
Descriptor openToRead(const std::u16string& path, FileRead& result) {
    Descriptor file(openRegularFile(toUtf8(path).c_str(), O_RDONLY));
    struct stat status;
    if (file.fd < 0 || fstat(file.fd, &status) != 0) {
        result.error = lastSystemError();
        // ENOTDIR means that a part of the path is a plain file, so nothing can exist below it:
        // that counts as missing too.
        result.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing
                                                            : FileRead::Status::Unreadable;
        return Descriptor(-1);
    }
    result.status = FileRead::Status::Read;
    // The size only saves reallocation. Reading goes on to the end of the file, so one that has
    // grown since is still read whole.
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    return file;
}

}  // namespace

FileRead readWholeFile(const std::u16string& path) {
    FileRead result;
    const Descriptor file = openToRead(path, result);
    if (file.fd < 0) {
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(file.fd, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.error = lastSystemError();
            result.status = FileRead::Status::Unreadable;
            // What was read so far is dropped, so an Unreadable result never carries part of a
            // file.
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return result;
}

FileRead probeFile(const std::u16string& path) {
    FileRead result;
    // The returned descriptor is a temporary and is closed at the end of this statement.
    openToRead(path, result);
    result.bytes = {};
    return result;
}

bool replaceWholeFile(const std::u16string& path, std::string_view bytes) {
    const std::string target = linkTarget(toUtf8(path));
    std::string scratch;
    Descriptor file(writeScratchFile(target, bytes, true, scratch));
    if (file.fd < 0) {
        return false;
    }
    struct stat old;
    // With no old file there is no mode to keep. Otherwise the mask drops the file type: 0100640
    // gives 0640. This comes before the rename, so the new file never stands under the final name
    // with other bits.
    const bool keptMode =
        stat(target.c_str(), &old) != 0 || fchmod(file.fd, old.st_mode & 07777) == 0;
    // Both names are in one folder, so the rename swaps the file in as a single step.
    if (!keptMode || rename(scratch.c_str(), target.c_str()) != 0) {
        unlink(scratch.c_str());
        return false;
    }
    return true;
}

std::optional<AppendFile> AppendFile::open(const std::u16string& path) {
    Descriptor file(openRegularFile(toUtf8(path).c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666));
    struct stat status;
    if (file.fd < 0 || fstat(file.fd, &status) != 0) {
        return std::nullopt;
    }
    return AppendFile(file.release(), static_cast<std::uint64_t>(status.st_size));
}

std::optional<AppendFile> AppendFile::replace(const std::u16string& path, std::string_view bytes) {
    // The path is not resolved through linkTarget here, because rename replaces a link itself.
    const std::string target = toUtf8(path);
    std::string scratch;
    // A log goes on growing after this; it is handed to the disk when it is whole (flush).
    Descriptor file(writeScratchFile(target, bytes, false, scratch));
    if (file.fd < 0) {
        return std::nullopt;
    }
    if (rename(scratch.c_str(), target.c_str()) != 0) {
        unlink(scratch.c_str());
        return std::nullopt;
    }
    // The descriptor was opened for writing, not appending; from here on it only appends.
    if (fcntl(file.fd, F_SETFL, O_APPEND) != 0) {
        return std::nullopt;
    }
    return AppendFile(file.release(), bytes.size());
}

std::optional<AppendFile> AppendFile::createFresh(const std::u16string& path, SystemError* error) {
    const std::string target = toUtf8(path);
    // Called straight after the failing call, while errno still holds its reason.
    const auto failed = [&] {
        if (error != nullptr) {
            *error = lastSystemError();
        }
        return std::nullopt;
    };
    if (unlink(target.c_str()) != 0 && errno != ENOENT) {
        return failed();
    }
    // O_EXCL refuses anything that took the name after the unlink, a link included.
    Descriptor file(::open(target.c_str(),
                           O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (file.fd < 0) {
        return failed();
    }
    return AppendFile(file.release(), 0);
}

void AppendFile::close() {
    // The handle is set to -1, so closing again, as the destructor does after append has given up,
    // has no effect.
    if (handle_ >= 0) {
        ::close(static_cast<int>(std::exchange(handle_, -1)));
    }
}

bool AppendFile::writeAtEnd(std::string_view bytes) {
    // size_ is left alone here: append adds to it only after a full write, and cuts back to it
    // after a failed one.
    return writeAll(static_cast<int>(handle_), bytes);
}

bool AppendFile::truncate(std::uint64_t size) {
    // Cutting does not move the file offset, so later writes rely on O_APPEND to find the new end.
    // After a cut from 19 to 12 bytes, a plain write would land at 19 and leave 7 zero bytes
    // between.
    if (handle_ < 0 || ftruncate(static_cast<int>(handle_), static_cast<off_t>(size)) != 0) {
        return false;
    }
    size_ = size;
    return true;
}

bool AppendFile::flush() {
    return handle_ >= 0 && fsync(static_cast<int>(handle_)) == 0;
}

}  // namespace yolt

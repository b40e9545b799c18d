/*
 * Opens a regular file by descriptor and reads parts of it at given offsets. open() checks the
 * type on the descriptor it already has, so the file checked is the file read. The object owns the
 * descriptor, and a move leaves -1 behind.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_reader.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {

std::optional<ReadOnlyFile> ReadOnlyFile::open(const std::u16string& path, SystemError* error) {
    const AtPath at(toUtf8(path));
    // Without blocking, so that a FIFO is never waited on; reads of a regular file ignore it.
    const int fd =
        at.ok() ? ::openat(at.folder(), at.name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)
                : -1;
    struct stat status;
    // Keeps the error code in hand, since the close below may change errno.
    int failure = 0;
    if (fd < 0) {
        failure = errno;
    } else if (fstat(fd, &status) != 0) {
        failure = errno;
    } else if (!S_ISREG(status.st_mode)) {
        failure = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    if (failure != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        if (error != nullptr) {
            *error = SystemError{static_cast<std::uint32_t>(failure)};
        }
        return std::nullopt;
    }
    return ReadOnlyFile(fd, static_cast<std::uint64_t>(status.st_size));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(other.size_) {}

std::size_t ReadOnlyFile::readAt(std::uint64_t offset, void* into, std::size_t count) {
    std::size_t done = 0;
    // pread may return less than asked, so it is called until the count is met. Asking for 8 bytes
    // at offset 8 of a 10-byte file gets 2, then 0, and returns 2.
    while (done < count) {
        const ssize_t got = pread(static_cast<int>(handle_), static_cast<char*>(into) + done,
                                  count - done, static_cast<off_t>(offset + done));
        // A signal interrupted the call before it read anything; the same range is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace yolt

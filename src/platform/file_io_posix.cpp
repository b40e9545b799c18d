#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/file_io.h"
#include "platform/text.h"

namespace yolt {
namespace {

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

FileStamp stampOf(const struct stat& status) {
    FileStamp stamp;
    stamp.identity = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

std::optional<FileStamp> stampOf(int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return stampOf(status);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a replacing rename must land on: the target of a symbolic link rather than the link,
// so a settings file kept elsewhere through a link stays there.
std::string replacedFile(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string target(resolved);
    free(resolved);
    return target;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file beside `path` that no one else uses; its name is short so that it fits wherever
// the file itself fits.
int createScratchFile(const std::string& path, std::string& scratch) {
    static unsigned counter = 0;
    const std::string prefix = folderOf(path) + ".yolt-" + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        scratch = prefix + std::to_string(counter++);
        const int fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::u16string& path) {
    struct stat status;
    if (stat(toUtf8(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return stampOf(status);
}

std::optional<FileContents> readWholeFile(const std::u16string& path) {
    Descriptor file(open(toUtf8(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        return std::nullopt;
    }
    // The stamp is taken before reading: a write that slips in between then shows as a change
    // at the next look, instead of going unnoticed.
    const std::optional<FileStamp> stamp = stampOf(file.fd);
    if (!stamp) {
        return std::nullopt;
    }
    FileContents contents;
    contents.stamp = *stamp;
    contents.bytes.reserve(static_cast<std::size_t>(stamp->size));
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
            return std::nullopt;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return contents;
}

AppendFile::~AppendFile() {
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));
    }
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, -1)),
      known_(other.known_) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) {
            close(static_cast<int>(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, -1);
        known_ = other.known_;
    }
    return *this;
}

std::optional<FileStamp> AppendFile::append(std::string_view bytes, bool confirm) {
    if (handle_ < 0) {
        Descriptor file(
            open(toUtf8(path_).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
        const std::optional<FileStamp> opened = file.fd >= 0 ? stampOf(file.fd) : std::nullopt;
        if (!opened) {
            return std::nullopt;
        }
        known_ = *opened;
        handle_ = std::exchange(file.fd, -1);
    }
    const int fd = static_cast<int>(handle_);
    if (!writeAll(fd, bytes)) {
        // Take back a partial record so the file does not end in half a line.
        [[maybe_unused]] const int undone = ftruncate(fd, static_cast<off_t>(known_.size));
        return std::nullopt;
    }
    known_.size += bytes.size();
    if (confirm) {
        const std::optional<FileStamp> stamp = stampOf(fd);
        if (!stamp) {
            return std::nullopt;
        }
        known_ = *stamp;
    }
    return known_;
}

std::optional<FileStamp> appendToFile(const std::u16string& path, std::string_view bytes) {
    return AppendFile(path).append(bytes);
}

std::optional<FileStamp> replaceWholeFile(const std::u16string& path, std::string_view bytes) {
    const std::string target = replacedFile(toUtf8(path));
    std::string scratch;
    Descriptor file(createScratchFile(target, scratch));
    if (file.fd < 0) {
        return std::nullopt;
    }
    struct stat old;
    bool written = stat(target.c_str(), &old) != 0 || fchmod(file.fd, old.st_mode & 07777) == 0;
    written = written && writeAll(file.fd, bytes) && fsync(file.fd) == 0;
    const std::optional<FileStamp> stamp = written ? stampOf(file.fd) : std::nullopt;
    if (!stamp || rename(scratch.c_str(), target.c_str()) != 0) {
        unlink(scratch.c_str());
        return std::nullopt;
    }
    return stamp;
}

}  // namespace yolt

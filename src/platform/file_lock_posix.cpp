#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_lock.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {

FileLock FileLock::tryAcquire(const std::u16string& path) {
    const std::string file = toUtf8(path);
    // The holder removes the file as it lets go; whoever locked the removed file in between
    // must try again on the file now at the path.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = openRegularFile(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0666);
        if (fd < 0) {
            return FileLock(Status::Failed, path, -1, lastSystemError());
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const SystemError error = lastSystemError();
            close(fd);
            if (error.code == EWOULDBLOCK) {
                return FileLock(Status::Busy, path, -1);
            }
            return FileLock(Status::Failed, path, -1, error);
        }
        struct stat held;
        struct stat named;
        if (fstat(fd, &held) == 0 && stat(file.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return FileLock(Status::Held, path, fd);
        }
        close(fd);
    }
    return FileLock(Status::Busy, path, -1);
}

void FileLock::release() {
    if (handle_ >= 0) {
        // Removed while still held, so no one can take the lock on a file that is going away.
        unlink(toUtf8(path_).c_str());
        close(static_cast<int>(std::exchange(handle_, -1)));
    }
}

}  // namespace yolt

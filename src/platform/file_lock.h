// One writer at a time: a lock that another process (or another lock in this one) cannot take
// while it is held, and that the system releases when its holder dies, however it dies.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system_error.h"

namespace yolt {

class FileLock {
  public:
    enum class Status {
        Held,   // this lock holds it
        Busy,   // someone else holds it
        Failed  // the lock file cannot be made (a missing or read-only folder)
    };

    // Tries once, without waiting, to take the lock that the file at `path` stands for. The file
    // exists only while the lock is held (a kill may leave it behind; it is reused). On Linux,
    // anything at `path` but a regular file (a link, a folder, a FIFO) fails it.
    static FileLock tryAcquire(const std::u16string& path);

    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Status status() const { return status_; }
    // Why the lock file cannot be made (Failed).
    SystemError error() const { return error_; }

  private:
    FileLock(Status status, std::u16string path, std::intptr_t handle, SystemError error = {})
        : status_(status), path_(std::move(path)), handle_(handle), error_(error) {}
    void release();

    Status status_ = Status::Failed;
    std::u16string path_;
    std::intptr_t handle_ = -1;
    SystemError error_;
};

}  // namespace yolt

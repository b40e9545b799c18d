/*
 * Passes a held lock between objects so that one of them owns the handle; a moved-from lock keeps
 * its status but has handle -1.
 */
#include "platform/file_lock.h"

#include <utility>

namespace yolt {

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : status_(other.status_),
      path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, -1)),
      error_(other.error_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Lets go of this object's own lock before its path and handle are overwritten.
        release();
        status_ = other.status_;
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, -1);
        error_ = other.error_;
    }
    return *this;
}

}  // namespace yolt

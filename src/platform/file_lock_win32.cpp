#include <windows.h>

#include <utility>

#include "platform/file_lock.h"
#include "platform/wide.h"

namespace yolt {

FileLock FileLock::tryAcquire(const std::u16string& path) {
    // Opened without sharing, the file cannot be opened again until its holder closes it, and
    // the system closes (and so deletes) it when the holder's process ends.
    const HANDLE file =
        CreateFileW(wide(systemPath(path)), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const SystemError error = lastSystemError();
        if (error.code == ERROR_SHARING_VIOLATION) {
            return FileLock(Status::Busy, path, -1);
        }
        return FileLock(Status::Failed, path, -1, error);
    }
    return FileLock(Status::Held, path, reinterpret_cast<std::intptr_t>(file));
}

void FileLock::release() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(std::exchange(handle_, -1)));
    }
}

}  // namespace yolt

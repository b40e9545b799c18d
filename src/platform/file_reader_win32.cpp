/*
 * Opens a disk file and reads parts of it at given offsets through a HANDLE. open() collects the
 * first failure in one variable and has a single exit for it; on success the object owns the
 * handle until its destructor, and a move leaves -1 behind.
 */
#include <windows.h>

#include <utility>

#include "platform/file_reader.h"
#include "platform/wide.h"

namespace yolt {

std::optional<ReadOnlyFile> ReadOnlyFile::open(const std::u16string& path, SystemError* error) {
    // Others may go on reading, writing, renaming or deleting it meanwhile.
    const HANDLE file = CreateFileW(wide(systemPath(path)), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER size{};
    DWORD failure = 0;
    if (file == INVALID_HANDLE_VALUE) {
        failure = GetLastError();
    } else if (GetFileType(file) != FILE_TYPE_DISK) {
        failure = ERROR_INVALID_FUNCTION;
    } else if (!GetFileSizeEx(file, &size)) {
        failure = GetLastError();
    }
    // The code was saved before CloseHandle, which may change the last error.
    if (failure != 0) {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        if (error != nullptr) {
            *error = SystemError{failure};
        }
        return std::nullopt;
    }
    return ReadOnlyFile(reinterpret_cast<std::intptr_t>(file),
                        static_cast<std::uint64_t>(size.QuadPart));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(other.size_) {}

std::size_t ReadOnlyFile::readAt(std::uint64_t offset, void* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        // The offset travels with each call, split in two halves: 0x100000010 becomes Offset 0x10
        // and OffsetHigh 1. No separate seek is needed.
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const std::size_t left = count - done;
        DWORD got = 0;
        // ReadFile counts in a DWORD, so one call asks for at most 1 GiB and the loop fetches the
        // rest. A read at the end of the file may fail or give 0 bytes; both end the loop with
        // what was read.
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), static_cast<char*>(into) + done,
                      left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left), &got, &where) ||
            got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

}  // namespace yolt

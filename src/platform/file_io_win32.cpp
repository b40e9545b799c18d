/*
 * Reads whole files, replaces them and appends to logs through the Win32 file calls. Replacing
 * goes through swapIn, which fills a scratch file in the same folder and then moves it over the
 * target, so a failed write leaves the old content in place. An AppendFile owns one open handle
 * and keeps in size_ the offset where writeAtEnd writes. Handle closes what the helpers open on
 * their early returns, until release() passes ownership on.
 */
#include <windows.h>

#include <atomic>
#include <string>
#include <utility>

#include "platform/file_io.h"
#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {
namespace {

// Closes the handle when it goes out of scope, unless released.
struct Handle {
    HANDLE value = INVALID_HANDLE_VALUE;
    explicit Handle(HANDLE h) : value(h) {}
    ~Handle() {
        if (value != INVALID_HANDLE_VALUE) {
            CloseHandle(value);
        }
    }
    // The source is left with INVALID_HANDLE_VALUE, so its destructor does nothing and the handle
    // is closed once.
    Handle(Handle&& other) noexcept : value(std::exchange(other.value, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return value != INVALID_HANDLE_VALUE; }
    HANDLE release() { return std::exchange(value, INVALID_HANDLE_VALUE); }
};

// Writes until nothing is left; empty input succeeds without a call. On failure, part of the bytes
// may already be in the file.
bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile counts in a DWORD, so a big buffer goes out in pieces of at most 1 GiB: 2.5
        // GiB is sent as 1, 1 and 0.5 GiB.
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        // A successful call that wrote nothing counts as a failure, or the loop would never end.
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file beside `path` that no one else uses, named after it (see isScratchFileOf).
Handle createScratchFile(const std::u16string& path, DWORD attributes, std::u16string& scratch) {
    // Shared by the threads of this process, so each attempt gets its own number. Process 0x1234
    // starts at 0x123400 and goes on with 0x123401; the process id in the upper bits keeps
    // processes running side by side apart.
    static std::atomic<unsigned> counter = GetCurrentProcessId() << 8;
    for (int attempt = 0; attempt < 100; ++attempt) {
        scratch = path + std::u16string(kScratchMark) + hexDigits(counter++, 6);
        HANDLE file = CreateFileW(wide(systemPath(scratch)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  attributes, nullptr);
        // Only a name already taken is worth another number. Other errors, such as a missing
        // folder, would come back on each attempt, so they end the loop with an invalid handle.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return Handle(file);
        }
    }
    return Handle(INVALID_HANDLE_VALUE);
}

// Writes `bytes` to a scratch file beside `path` and moves it over `path`; `durable`: handed to
// the disk before it takes the file's place.
bool swapIn(const std::u16string& path, std::string_view bytes, DWORD attributes, bool durable) {
    std::u16string scratch;
    // Declared outside the block below, because the handle must be closed before the move: the
    // scratch file is opened without sharing, and moving it while open would fail.
    bool written = false;
    {
        Handle file = createScratchFile(path, attributes, scratch);
        if (!file.valid()) {
            return false;
        }
        // With `durable`, a failed flush counts as a failed write, so content that may not have
        // reached the disk does not replace the old file.
        written = writeAll(file.value, bytes) && (!durable || FlushFileBuffers(file.value));
    }
    if (!written || !MoveFileExW(wide(systemPath(scratch)), wide(systemPath(path)),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The file at `path` has not been replaced at this point; just the scratch file is cleared
        // away.
        DeleteFileW(wide(systemPath(scratch)));
        return false;
    }
    return true;
}

// Others may read the file and delete or rename it while it is open; only one writes.
HANDLE openForAppending(const std::u16string& path, DWORD disposition) {
    return CreateFileW(wide(systemPath(path)), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                       nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::optional<std::uint64_t> sizeOf(HANDLE file) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool seekTo(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

namespace {

// The file opened for reading, or its status and error in `result`.
Handle openToRead(const std::u16string& path, FileRead& result) {
    Handle file(CreateFileW(wide(systemPath(path)), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A missing file or folder is told apart from one that exists but cannot be opened, such as
    // one refused for lack of rights.
    if (!file.valid()) {
        result.error = lastSystemError();
        result.status =
            result.error.code == ERROR_FILE_NOT_FOUND || result.error.code == ERROR_PATH_NOT_FOUND
                ? FileRead::Status::Missing
                : FileRead::Status::Unreadable;
        return file;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.value, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        result.error = lastSystemError();
        // The call itself may have succeeded and found a folder, with no system error to report;
        // the caller still gets a nonzero code.
        if (!result.error) {
            result.error = {ERROR_DIRECTORY};
        }
        result.status = FileRead::Status::Unreadable;
        return Handle(INVALID_HANDLE_VALUE);
    }
    result.status = FileRead::Status::Read;
    // The size merely reserves room. readWholeFile reads until the end, so a file that grows or
    // shrinks meanwhile, or a size that cannot be had, does no harm.
    if (const auto size = sizeOf(file.value)) {
        result.bytes.reserve(static_cast<std::size_t>(*size));
    }
    return file;
}

}  // namespace

// An empty file gives Status::Read with no bytes, which differs from Missing.
FileRead readWholeFile(const std::u16string& path) {
    FileRead result;
    const Handle file = openToRead(path, result);
    if (!file.valid()) {
        return result;
    }
    char buffer[65536];
    // A file of 150000 bytes arrives as 65536, 65536 and 18928 bytes; the next call returns 0,
    // which marks the end.
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.value, buffer, sizeof buffer, &count, nullptr)) {
            result.error = lastSystemError();
            result.status = FileRead::Status::Unreadable;
            // Drops what was read so far, so a caller never takes half a file for the whole.
            result.bytes.clear();
            return result;
        }
        if (count == 0) {
            break;
        }
        result.bytes.append(buffer, count);
    }
    return result;
}

// Learns the status by opening the file as readWholeFile would, without reading it; the returned
// Handle is a temporary and closes at the end of that statement.
FileRead probeFile(const std::u16string& path) {
    FileRead result;
    openToRead(path, result);
    result.bytes = {};
    return result;
}

bool replaceWholeFile(const std::u16string& path, std::string_view bytes) {
    // Hidden and system files stay so; read-only ones make the replacing move fail, as they should.
    DWORD attributes = GetFileAttributesW(wide(systemPath(path)));
    attributes = attributes == INVALID_FILE_ATTRIBUTES
                     ? FILE_ATTRIBUTE_NORMAL
                     : attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    // The mask can leave nothing: an archive-only file (0x20) gives 0, while hidden plus archive
    // (0x22) gives hidden (0x2).
    if (attributes == 0) {
        attributes = FILE_ATTRIBUTE_NORMAL;
    }
    return swapIn(path, bytes, attributes, true);
}

// The size found here becomes size_, so the first writeAtEnd continues after the existing content.
// If the size cannot be read, Handle closes the file; otherwise release() hands it to the
// AppendFile.
std::optional<AppendFile> AppendFile::opened(const std::u16string& path, int disposition) {
    Handle file(openForAppending(path, static_cast<DWORD>(disposition)));
    const auto size = file.valid() ? sizeOf(file.value) : std::nullopt;
    if (!size) {
        return std::nullopt;
    }
    return AppendFile(reinterpret_cast<std::intptr_t>(file.release()), *size);
}

std::optional<AppendFile> AppendFile::open(const std::u16string& path) {
    return opened(path, OPEN_ALWAYS);
}

std::optional<AppendFile> AppendFile::replace(const std::u16string& path, std::string_view bytes) {
    // A log goes on growing after this; it is handed to the disk when it is whole (flush).
    if (!swapIn(path, bytes, FILE_ATTRIBUTE_NORMAL, false)) {
        return std::nullopt;
    }
    // OPEN_EXISTING, so a file that vanished since the swap gives nullopt rather than an empty log
    // without `bytes`.
    return opened(path, OPEN_EXISTING);
}

std::optional<AppendFile> AppendFile::createFresh(const std::u16string& path, SystemError* error) {
    std::optional<AppendFile> file;
    // No old file is as good as a deleted one. After other errors nothing is opened, and the error
    // of the deletion is the one reported.
    if (DeleteFileW(wide(systemPath(path))) || GetLastError() == ERROR_FILE_NOT_FOUND) {
        // CREATE_NEW fails if the name is in use again, so an existing file is never taken for a
        // fresh one.
        file = opened(path, CREATE_NEW);
    }
    if (!file && error != nullptr) {
        *error = lastSystemError();
    }
    return file;
}

void AppendFile::close() {
    // The exchange leaves -1 behind, so closing twice is harmless.
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(std::exchange(handle_, -1)));
    }
}

// Seeks to size_ each time instead of relying on the file position. size_ is not advanced here, so
// after a partial write another call starts at the same offset and overwrites the remains.
bool AppendFile::writeAtEnd(std::string_view bytes) {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    return seekTo(file, size_) && writeAll(file, bytes);
}

bool AppendFile::truncate(std::uint64_t size) {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    // SetEndOfFile cuts at the current position, hence the seek first.
    if (handle_ == -1 || !seekTo(file, size) || !SetEndOfFile(file)) {
        return false;
    }
    // Changed only after the cut succeeded. After truncate(80) on a log of 120 bytes, the next
    // writeAtEnd starts at 80.
    size_ = size;
    return true;
}

bool AppendFile::flush() {
    return handle_ != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(handle_)) != 0;
}

}  // namespace yolt

#include <windows.h>

#include <string>
#include <utility>

#include "platform/file_io.h"
#include "platform/wide.h"

namespace yolt {
namespace {

// Closes the handle when it goes out of scope.
struct Handle {
    HANDLE value = INVALID_HANDLE_VALUE;
    explicit Handle(HANDLE h) : value(h) {}
    ~Handle() {
        if (value != INVALID_HANDLE_VALUE) {
            CloseHandle(value);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return value != INVALID_HANDLE_VALUE; }
};

std::uint64_t join(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

std::uint64_t ticks(const FILETIME& time) {
    return join(time.dwHighDateTime, time.dwLowDateTime);
}

FileStamp stampFrom(const FILETIME& creation, DWORD sizeHigh, DWORD sizeLow,
                    const FILETIME& lastWrite) {
    FileStamp stamp;
    stamp.identity = ticks(creation);
    stamp.size = join(sizeHigh, sizeLow);
    stamp.modified = static_cast<std::int64_t>(ticks(lastWrite));
    return stamp;
}

std::optional<FileStamp> stampOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return stampFrom(info.ftCreationTime, info.nFileSizeHigh, info.nFileSizeLow,
                     info.ftLastWriteTime);
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// The folder part of `path` including its separator ("" for a bare name, "C:" for a
// drive-relative one), so that a file made there lands on the same volume.
std::u16string folderOf(const std::u16string& path) {
    const std::size_t separator = path.find_last_of(u"\\/");
    if (separator != std::u16string::npos) {
        return path.substr(0, separator + 1);
    }
    if (path.size() >= 2 && path[1] == u':') {
        return path.substr(0, 2);
    }
    return {};
}

// A new file beside `path` that no one else uses; its name is short so that it fits within
// MAX_PATH wherever the file itself fits.
Handle createScratchFile(const std::u16string& path, DWORD attributes, std::u16string& scratch) {
    static unsigned counter = GetCurrentProcessId() << 8;
    const wchar_t digits[] = L"0123456789abcdef";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned number = counter++;
        std::u16string name = u"~yolt";
        for (int i = 0; i < 6; ++i, number >>= 4) {
            name += static_cast<char16_t>(digits[number & 15]);
        }
        scratch = folderOf(path) + name + u".tmp";
        HANDLE file =
            CreateFileW(wide(scratch), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return Handle(file);
        }
    }
    return Handle(INVALID_HANDLE_VALUE);
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::u16string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide(path), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return stampFrom(data.ftCreationTime, data.nFileSizeHigh, data.nFileSizeLow,
                     data.ftLastWriteTime);
}

std::optional<FileContents> readWholeFile(const std::u16string& path) {
    Handle file(CreateFileW(wide(path), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return std::nullopt;
    }
    // The stamp is taken before reading: a write that slips in between then shows as a change
    // at the next look, instead of going unnoticed.
    const std::optional<FileStamp> stamp = stampOf(file.value);
    if (!stamp) {
        return std::nullopt;
    }
    FileContents contents;
    contents.stamp = *stamp;
    contents.bytes.reserve(static_cast<std::size_t>(stamp->size));
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.value, buffer, sizeof buffer, &count, nullptr)) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        contents.bytes.append(buffer, count);
    }
    return contents;
}

AppendFile::~AppendFile() = default;
AppendFile::AppendFile(AppendFile&& other) noexcept = default;
AppendFile& AppendFile::operator=(AppendFile&& other) noexcept = default;

std::optional<FileStamp> AppendFile::append(std::string_view bytes, bool) {
    return appendToFile(path_, bytes);
}

std::optional<FileStamp> appendToFile(const std::u16string& path, std::string_view bytes) {
    Handle file(CreateFileW(wide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return std::nullopt;
    }
    LARGE_INTEGER before;
    const LARGE_INTEGER zero{};
    if (!SetFilePointerEx(file.value, zero, &before, FILE_END)) {
        return std::nullopt;
    }
    if (!writeAll(file.value, bytes)) {
        // Take back a partial record so the file does not end in half a line.
        if (SetFilePointerEx(file.value, before, nullptr, FILE_BEGIN)) {
            SetEndOfFile(file.value);
        }
        return std::nullopt;
    }
    CloseHandle(std::exchange(file.value, INVALID_HANDLE_VALUE));
    // Taken the way every later look takes it, once the file system has settled the times.
    return fileStamp(path);
}

std::optional<FileStamp> replaceWholeFile(const std::u16string& path, std::string_view bytes) {
    // Hidden and system files stay so; read-only ones make the replacing move fail, as they should.
    DWORD attributes = GetFileAttributesW(wide(path));
    attributes = attributes == INVALID_FILE_ATTRIBUTES
                     ? FILE_ATTRIBUTE_NORMAL
                     : attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (attributes == 0) {
        attributes = FILE_ATTRIBUTE_NORMAL;
    }
    std::u16string scratch;
    bool written = false;
    {
        Handle file = createScratchFile(path, attributes, scratch);
        if (!file.valid()) {
            return std::nullopt;
        }
        written = writeAll(file.value, bytes) && FlushFileBuffers(file.value);
    }
    if (!written || !MoveFileExW(wide(scratch), wide(path),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(wide(scratch));
        return std::nullopt;
    }
    // Taken after the move: the file system may carry the replaced file's creation time over to
    // the new one (name tunnelling), and every later look sees the file as it is now.
    return fileStamp(path);
}

}  // namespace yolt

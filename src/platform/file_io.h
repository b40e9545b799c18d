// Whole-file reading and writing for the program's own files: read a file, replace it as a whole
// without ever leaving it half-written, or keep it open and add records to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace yolt {

struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes;
    SystemError error;  // why it is Unreadable
};

// The whole file. A folder, anything else that is not a regular file (a FIFO is never waited on),
// or a file that exists but cannot be read, is Unreadable, which no caller may take for a missing
// file.
FileRead readWholeFile(const std::u16string& path);

// What readWholeFile would say of the file, without reading it: no bytes.
FileRead probeFile(const std::u16string& path);

// Replaces the file's contents with `bytes` by writing a new file beside it and swapping it in, so
// a crash leaves either the old or the new file. Where `path` is a symbolic link, the file it
// names is replaced, so a settings file kept elsewhere through a link stays there.
[[nodiscard]] bool replaceWholeFile(const std::u16string& path, std::string_view bytes);

// Whether `name` is that of a scratch file replaceWholeFile or AppendFile::replace make beside the
// file named `fileName` while they write it: that name, ".~" and a number.
inline constexpr std::u16string_view kScratchMark = u".~";
bool isScratchFileOf(std::u16string_view name, std::u16string_view fileName);

// A file kept open for adding records, one write each. Only one process writes it at a time (the
// caller holds the lock of its files), so it knows the file's size without asking.
class AppendFile {
  public:
    // The file at `path`, created when missing; nullopt when it is not a regular file.
    static std::optional<AppendFile> open(const std::u16string& path);
    // A new file holding `bytes` in place of whatever was at `path`, a link included (the link
    // itself is replaced, never written through). It is made beside the old one and renamed over
    // it, so the old file stays whole until the new one has taken its place.
    static std::optional<AppendFile> replace(const std::u16string& path, std::string_view bytes);
    // A new, empty file at `path`. Whatever was there is removed first: a link itself, never the
    // file it names. Where it cannot be made, `error` (when given) says why.
    static std::optional<AppendFile> createFresh(const std::u16string& path,
                                                 SystemError* error = nullptr);

    ~AppendFile();
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Adds `bytes` at the end, all or nothing: a write that fails half-way is taken back.
    [[nodiscard]] bool append(std::string_view bytes);
    // Cuts the file back to `size` bytes (to take back the last record).
    [[nodiscard]] bool truncate(std::uint64_t size);
    // Hands what was written to the disk itself.
    [[nodiscard]] bool flush();
    std::uint64_t size() const { return size_; }

  private:
    AppendFile(std::intptr_t handle, std::uint64_t size) : handle_(handle), size_(size) {}
    // Windows: the file opened for appending as CreateFileW's `disposition` says.
    static std::optional<AppendFile> opened(const std::u16string& path, int disposition);
    bool writeAtEnd(std::string_view bytes);
    void close();

    std::intptr_t handle_ = -1;  // a descriptor on Linux, a HANDLE on Windows
    std::uint64_t size_ = 0;
};

}  // namespace yolt

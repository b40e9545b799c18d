// A file opened for reading parts of it where the caller asks, so that a large file is never read
// whole: the photos and videos whose facts a rule shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_error.h"

namespace yolt {

class ReadOnlyFile {
  public:
    // The regular file at `path` (a link: what it names); nullopt for anything else (a folder, a
    // FIFO, which is never waited on) or a file that cannot be opened, and `error` (when given)
    // says why.
    static std::optional<ReadOnlyFile> open(const std::u16string& path,
                                            SystemError* error = nullptr);

    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Its size when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to `count` bytes from `offset` into `into`: how many it read, fewer only at the
    // end of the file or on an error.
    std::size_t readAt(std::uint64_t offset, void* into, std::size_t count);

  private:
    ReadOnlyFile(std::intptr_t handle, std::uint64_t size) : handle_(handle), size_(size) {}

    std::intptr_t handle_ = -1;  // a descriptor on Linux, a HANDLE on Windows
    std::uint64_t size_ = 0;
};

}  // namespace yolt

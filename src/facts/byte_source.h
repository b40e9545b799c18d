// The bytes of a file, read where the reader of a container asks and never past its end: a file
// on disk (only the parts asked for are read), or bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_reader.h"

namespace yolt {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // The `count` bytes at `offset` into `into`; false, with `into` undefined, when they do not
    // all lie within the source (or cannot be read).
    virtual bool read(std::uint64_t offset, std::size_t count, unsigned char* into) = 0;
};

class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::size_t count, unsigned char* into) override;

  private:
    std::string_view bytes_;
};

// A file's first few kilobytes are read at once (they hold what most photos tell); the rest only
// where asked.
class FileSource final : public ByteSource {
  public:
    explicit FileSource(ReadOnlyFile file) : file_(std::move(file)) {}
    std::uint64_t size() const override { return file_.size(); }
    bool read(std::uint64_t offset, std::size_t count, unsigned char* into) override;

  private:
    ReadOnlyFile file_;
    std::optional<std::string> head_;
};

// Whether [offset, offset + count) lies within `size` bytes.
inline bool within(std::uint64_t size, std::uint64_t offset, std::uint64_t count) {
    return count <= size && offset <= size - count;
}

// The `count` bytes at `offset`, or nullopt.
std::optional<std::string> readBytes(ByteSource& source, std::uint64_t offset, std::size_t count);

// Big-endian numbers, as the containers below write them.
inline std::uint32_t bigEndian(const unsigned char* bytes, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

}  // namespace yolt

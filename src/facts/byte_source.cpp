/*
 * Copies ranges of bytes out of memory or a file. A range is checked against the size before
 * anything is read, so one out of bounds leaves `into` untouched. FileSource keeps the start of
 * the file from its first read and serves later ranges there from it.
 */
#include "facts/byte_source.h"

#include <algorithm>
#include <cstring>

namespace yolt {
namespace {

constexpr std::size_t kHeadSize = 16 * 1024;

}  // namespace

bool MemorySource::read(std::uint64_t offset, std::size_t count, unsigned char* into) {
    if (!within(bytes_.size(), offset, count)) {
        return false;
    }
    std::memcpy(into, bytes_.data() + offset, count);
    return true;
}

bool FileSource::read(std::uint64_t offset, std::size_t count, unsigned char* into) {
    if (!within(file_.size(), offset, count)) {
        return false;
    }
    if (!head_) {
        head_.emplace(static_cast<std::size_t>(std::min<std::uint64_t>(file_.size(), kHeadSize)),
                      '\0');
        // A short read shrinks the head, so that its filler zeros are not taken for bytes of the
        // file.
        head_->resize(file_.readAt(0, head_->data(), head_->size()));
    }
    if (within(head_->size(), offset, count)) {
        std::memcpy(into, head_->data() + offset, count);
        return true;
    }
    // A range that runs past the head is read whole from the file, even where the two overlap.
    return file_.readAt(offset, into, count) == count;
}

std::optional<std::string> readBytes(ByteSource& source, std::uint64_t offset, std::size_t count) {
    if (!within(source.size(), offset, count)) {
        return std::nullopt;
    }
    std::string bytes(count, '\0');
    if (!source.read(offset, count, reinterpret_cast<unsigned char*>(bytes.data()))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace yolt

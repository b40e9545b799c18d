// The boxes of the ISO base media file format (MP4, MOV, HEIF): each a size, a four-letter type
// and its contents, boxes nested in boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "facts/byte_source.h"

namespace yolt {

struct Box {
    std::uint32_t type = 0;
    std::uint64_t start = 0;  // where its contents begin, after its header
    std::uint64_t size = 0;   // the size of its contents
};

constexpr std::uint32_t boxType(std::string_view letters) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(letters[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(letters[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(letters[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(letters[3]));
}

// Hands `visit` the boxes that fill [begin, end) of the source one after the other, until it
// returns false, or a box does not hold together (a size smaller than its header, or one that goes
// past `end`: then none after it can be found). A box of size 0 reaches to `end`.
void forEachBox(ByteSource& source, std::uint64_t begin, std::uint64_t end,
                const std::function<bool(const Box&)>& visit);

// The first box of that type among them, or nullopt.
std::optional<Box> findBox(ByteSource& source, std::uint64_t begin, std::uint64_t end,
                           std::uint32_t type);

// Whether the source begins with a box of a type that begins such files.
bool beginsWithBoxes(ByteSource& source);

}  // namespace yolt

/*
 * Walks boxes by reading their headers alone: forEachBox steps on by the size each box states and
 * tells the visitor where the contents lie. findBox is the same walk stopped at the first match;
 * to look inside a box, a caller walks again over the range of its contents. beginsWithBoxes
 * checks only the first type, not that the box holds together.
 */
#include "facts/iso_boxes.h"

namespace yolt {
namespace {

// More boxes side by side than any real file holds: a file of tiny boxes is not walked for ever.
constexpr int kMostBoxes = 4096;

}  // namespace

void forEachBox(ByteSource& source, std::uint64_t begin, std::uint64_t end,
                const std::function<bool(const Box&)>& visit) {
    if (end > source.size()) {
        return;
    }
    std::uint64_t at = begin;
    for (int count = 0; count < kMostBoxes && at < end; ++count) {
        unsigned char header[16];
        if (end - at < 8 || !source.read(at, 8, header)) {
            return;
        }
        std::uint64_t size = bigEndian(header, 4);
        std::uint64_t headerSize = 8;
        // A size of 1 means that the real size follows the type in 8 more bytes, so the contents
        // begin 16 bytes in.
        if (size == 1) {
            if (end - at < 16 || !source.read(at + 8, 8, header + 8)) {
                return;
            }
            size = static_cast<std::uint64_t>(bigEndian(header + 8, 4)) << 32 |
                   bigEndian(header + 12, 4);
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;
        }
        // Comparing with end - at, rather than adding size to at, cannot overflow on a huge 64-bit
        // size. The lower bound also makes each step move forward.
        if (size < headerSize || size > end - at) {
            return;
        }
        // A box at 0 with size 20 is handed over as start 8, size 12, and the next header is read
        // at 20.
        if (!visit(Box{bigEndian(header + 4, 4), at + headerSize, size - headerSize})) {
            return;
        }
        at += size;
    }
}

std::optional<Box> findBox(ByteSource& source, std::uint64_t begin, std::uint64_t end,
                           std::uint32_t type) {
    std::optional<Box> found;
    forEachBox(source, begin, end, [&](const Box& box) {
        if (box.type == type) {
            found = box;
        }
        return !found;
    });
    return found;
}

bool beginsWithBoxes(ByteSource& source) {
    unsigned char header[8];
    if (!source.read(0, 8, header)) {
        return false;
    }
    const std::uint32_t type = bigEndian(header + 4, 4);
    for (const std::string_view first : {"ftyp", "moov", "mdat", "wide", "free", "skip", "pnot"}) {
        if (type == boxType(first)) {
            return true;
        }
    }
    return false;
}

}  // namespace yolt

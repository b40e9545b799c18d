#include "facts/jpeg_exif.h"

namespace yolt {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kApp1 = 0xE1;
// More segments than any camera writes before its image data.
constexpr int kMostSegments = 512;

// Markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<std::string> jpegExifBlock(ByteSource& source) {
    unsigned char bytes[4];
    if (!source.read(0, 2, bytes) || bytes[0] != kMarker || bytes[1] != kStartOfImage) {
        return std::nullopt;
    }
    std::uint64_t at = 2;
    for (int segment = 0; segment < kMostSegments; ++segment) {
        if (!source.read(at, 2, bytes) || bytes[0] != kMarker) {
            return std::nullopt;
        }
        const unsigned char marker = bytes[1];
        if (marker == kMarker) {
            ++at;  // a fill byte before the marker
            continue;
        }
        if (marker == kEndOfImage || marker == kStartOfScan) {
            return std::nullopt;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (!source.read(at + 2, 2, bytes)) {
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian(bytes, 2);  // with its own two bytes
        if (length < 2) {
            return std::nullopt;
        }
        if (marker == kApp1 && length >= 2 + kExifHeader.size()) {
            const std::optional<std::string> header = readBytes(source, at + 4, kExifHeader.size());
            if (header == kExifHeader) {
                return readBytes(source, at + 4, length - 2);
            }
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace yolt

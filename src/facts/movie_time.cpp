/*
 * Finds "mvhd" inside "moov" and moves its creation time from the 1904 epoch to the 1970 one. A
 * missing box, an unknown version or a time out of range gives nullopt.
 */
#include "facts/movie_time.h"

#include "facts/iso_boxes.h"

namespace yolt {
namespace {

// 66 years with 17 leap days: 24107 days of 86400 seconds.
constexpr std::int64_t kSecondsFrom1904To1970 = 2'082'844'800;

}  // namespace

std::optional<std::int64_t> movieCreationTime(ByteSource& source) {
    const std::optional<Box> movie = findBox(source, 0, source.size(), boxType("moov"));
    if (!movie) {
        return std::nullopt;
    }
    const std::optional<Box> header =
        findBox(source, movie->start, movie->start + movie->size, boxType("mvhd"));
    // Version 0 keeps the time in 32 bits, version 1 in 64, after the version and flags.
    unsigned char bytes[12];
    if (!header || header->size < 12 || !source.read(header->start, 12, bytes)) {
        return std::nullopt;
    }
    std::uint64_t seconds = bigEndian(bytes + 4, 4);
    if (bytes[0] == 1) {
        seconds = seconds << 32 | bigEndian(bytes + 8, 4);
    } else if (bytes[0] != 0) {
        return std::nullopt;
    }
    // Up to the year 9999.
    if (seconds == 0 || seconds > 253'402'300'799 + kSecondsFrom1904To1970) {
        return std::nullopt;
    }
    // The bound above makes the cast fit; times before 1970 come out negative.
    return static_cast<std::int64_t>(seconds) - kSecondsFrom1904To1970;
}

}  // namespace yolt

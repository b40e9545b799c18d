/*
 * Picks a reader by the file's first bytes: JPEG, then TIFF, then boxes. The photo routes all end
 * in exifTimeTaken, which is given a block that begins with kExifHeader; a movie's time goes
 * through localCalendarTime and shownTime instead. readTimeTaken only opens the file and wraps it
 * as a source for timeTaken.
 */
#include "facts/time_taken.h"

#include <algorithm>

#include "facts/exif_time.h"
#include "facts/heif_exif.h"
#include "facts/iso_boxes.h"
#include "facts/jpeg_exif.h"
#include "facts/movie_time.h"
#include "facts/shown_time.h"

namespace yolt {
namespace {

// The EXIF reader looks no further than this into a TIFF structure (its offsets are 16-bit
// safe): raws keep their EXIF data near the start, before the image.
constexpr std::uint64_t kMostTiffBytes = 0xFFFE - kExifHeader.size();

// "II" means little-endian and "MM" big-endian, so the 16-bit number 42 is stored as 42, 0 or as
// 0, 42.
bool beginsTiff(const unsigned char* head) {
    return (head[0] == 'I' && head[1] == 'I' && head[2] == 42 && head[3] == 0) ||
           (head[0] == 'M' && head[1] == 'M' && head[2] == 0 && head[3] == 42);
}

std::optional<LocalTime> fromExif(const std::optional<std::string>& block) {
    return block ? exifTimeTaken(*block) : std::nullopt;
}

}  // namespace

std::optional<LocalTime> timeTaken(ByteSource& source) {
    unsigned char head[4];
    if (!source.read(0, 4, head)) {
        return std::nullopt;
    }
    if (head[0] == 0xFF && head[1] == 0xD8) {
        return fromExif(jpegExifBlock(source));
    }
    if (beginsTiff(head)) {
        const std::optional<std::string> tiff =
            readBytes(source, 0, static_cast<std::size_t>(std::min(source.size(), kMostTiffBytes)));
        // A bare TIFF file lacks the header, so it is put in front; kMostTiffBytes leaves room for
        // it, keeping the whole block within 0xFFFE bytes.
        return tiff ? exifTimeTaken(std::string(kExifHeader) + *tiff) : std::nullopt;
    }
    if (!beginsWithBoxes(source)) {
        return std::nullopt;
    }
    // HEIF images and movies share the box format, so the EXIF item is tried first, and a file
    // without a usable one falls through to the movie header.
    if (const std::optional<LocalTime> photo = fromExif(heifExifBlock(source))) {
        return photo;
    }
    const std::optional<std::int64_t> movie = movieCreationTime(source);
    return movie ? shownTime(localCalendarTime(*movie)) : std::nullopt;
}

std::optional<LocalTime> readTimeTaken(const std::u16string& path) {
    std::optional<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    FileSource source(std::move(*file));
    return timeTaken(source);
}

}  // namespace yolt

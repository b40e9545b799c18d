// When a photo was taken, by its EXIF data, which libexif reads: DateTimeOriginal, else
// DateTimeDigitized, else the image's DateTime; a date of zeros, or one that is no date, counts as
// none.
#pragma once

#include <optional>
#include <string_view>

#include "engine/file_facts.h"

namespace yolt {

// `block`: "Exif\0\0" and the TIFF structure after it, as a JPEG's APP1 segment holds it.
std::optional<LocalTime> exifTimeTaken(std::string_view block);

// An EXIF date "2024:05:06 07:08:09" (any one character between the numbers), or nullopt.
std::optional<LocalTime> parseExifDate(std::string_view text);

}  // namespace yolt

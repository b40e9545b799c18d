// The EXIF block of a JPEG: the APP1 segment that begins "Exif\0\0", found by walking the
// segments before the image data.
#pragma once

#include <optional>
#include <string>

#include "facts/byte_source.h"

namespace yolt {

inline constexpr std::string_view kExifHeader{"Exif\0\0", 6};

// The segment's contents ("Exif\0\0" and the TIFF structure after it), or nullopt when the JPEG
// has none before its image data or its segments do not hold together.
std::optional<std::string> jpegExifBlock(ByteSource& source);

}  // namespace yolt

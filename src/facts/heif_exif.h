// The EXIF block of a HEIF image (HEIC, AVIF): the item of type "Exif" that the file's top-level
// "meta" box lists in its "iinf" box and locates in its "iloc" box.
#pragma once

#include <optional>
#include <string>

#include "facts/byte_source.h"

namespace yolt {

// The block as a JPEG holds it ("Exif\0\0" and the TIFF structure), or nullopt when the file has
// none or its boxes do not hold together.
std::optional<std::string> heifExifBlock(ByteSource& source);

}  // namespace yolt

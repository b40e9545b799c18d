// When a photo or a video was taken, read from the file's own contents: the EXIF data of a JPEG,
// a HEIF image (HEIC, AVIF) or a TIFF-based file (TIFF, DNG, and raws such as CR2, NEF and ARW);
// the movie header of an MP4 or MOV. The file is known by its contents, whatever its name says.
// Only the bytes these need are read, never past the file's end: a file that is none of these, or
// whose structure does not hold together, has no such time.
#pragma once

#include <optional>
#include <string>

#include "engine/file_facts.h"
#include "facts/byte_source.h"

namespace yolt {

// The time as the file tells it: a photo's EXIF time as it stands (it names no zone); a movie's
// (kept in UTC) on the machine's clock.
std::optional<LocalTime> timeTaken(ByteSource& source);

// The same for the file at `path`; nullopt also when it cannot be opened.
std::optional<LocalTime> readTimeTaken(const std::u16string& path);

}  // namespace yolt

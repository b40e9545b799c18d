// When an MP4 or MOV movie was made: the creation time of its movie header ("moov", "mvhd"),
// which the format keeps in seconds since 1904-01-01 00:00 UTC.
#pragma once

#include <cstdint>
#include <optional>

#include "facts/byte_source.h"

namespace yolt {

// That time in seconds since 1970-01-01 00:00 UTC; nullopt when the movie has no header, or
// none of the time (0, as writers put when they do not know it).
std::optional<std::int64_t> movieCreationTime(ByteSource& source);

}  // namespace yolt

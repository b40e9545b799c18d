// libFuzzer target: the time taken of any bytes, as a file of any kind. Our own walks through JPEG
// segments, TIFF headers and ISO boxes, and libexif reading the EXIF block they find, must never
// crash or read outside the bytes (the sanitizers watch), and a time found is one a name can show.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "facts/time_taken.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    yolt::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::optional<yolt::LocalTime> time = yolt::timeTaken(source);
    if (time && (time->year < 1 || time->year > 9999 || time->month < 1 || time->month > 12 ||
                 time->day < 1 || time->day > 31 || time->hour > 23 || time->minute > 59 ||
                 time->second > 59)) {
        std::abort();
    }
    return 0;
}

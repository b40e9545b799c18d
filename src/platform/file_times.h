// The times the file system keeps of a file, shown on the machine's own clock, as Explorer and
// `ls` show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_error.h"

namespace yolt {

// A time of day on a date, in the machine's local time: month 1-12, day 1-31, hour 0-23.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const CalendarTime&) const = default;
};

struct FileTimes {
    std::optional<CalendarTime> modified;  // when it was last written
    // When it was created (Windows), or born (Linux, where the file system keeps a birth time).
    std::optional<CalendarTime> created;
    SystemError error;  // why the file's times could not be read at all
};

// The times of the file at `path`; of a link itself, not of what it names (as the rename renames
// the link). Windows: GetFileAttributesExW; Linux: statx.
FileTimes readFileTimes(const std::u16string& path);

// A moment given in seconds since 1970-01-01 00:00 UTC, in local time (with the daylight saving
// time of that date); nullopt where the system cannot show it.
std::optional<CalendarTime> localCalendarTime(std::int64_t unixSeconds);

}  // namespace yolt

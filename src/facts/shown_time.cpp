/*
 * Copies a calendar time field by field, refusing years outside 1 to 9999.
 */
#include "facts/shown_time.h"

namespace yolt {

std::optional<LocalTime> shownTime(const std::optional<CalendarTime>& time) {
    if (!time || time->year < 1 || time->year > 9999) {
        return std::nullopt;
    }
    return LocalTime{time->year, time->month, time->day, time->hour, time->minute, time->second};
}

}  // namespace yolt

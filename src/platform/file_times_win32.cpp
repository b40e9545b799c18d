/*
 * Turns Windows file times, and seconds since 1970, into local calendar times. Both entry points
 * end in one helper that goes through UTC, so daylight saving is applied as of the date converted,
 * not of today. A time that cannot be converted comes out as nullopt.
 */
#include <windows.h>

#include "platform/file_times.h"
#include "platform/wide.h"

namespace yolt {
namespace {

// FILETIME counts 100 ns steps from 1601-01-01 00:00 UTC.
constexpr std::int64_t kStepsPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

std::optional<CalendarTime> localTime(const FILETIME& universal) {
    if (universal.dwLowDateTime == 0 && universal.dwHighDateTime == 0) {
        return std::nullopt;  // not kept
    }
    SYSTEMTIME utc;
    SYSTEMTIME local;
    if (!FileTimeToSystemTime(&universal, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return std::nullopt;
    }
    return CalendarTime{local.wYear, local.wMonth,  local.wDay,
                        local.wHour, local.wMinute, local.wSecond};
}

}  // namespace

FileTimes readFileTimes(const std::u16string& path) {
    FileTimes times;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide(systemPath(path)), GetFileExInfoStandard, &data)) {
        times.error = lastSystemError();
        return times;
    }
    times.modified = localTime(data.ftLastWriteTime);
    times.created = localTime(data.ftCreationTime);
    return times;
}

std::optional<CalendarTime> localCalendarTime(std::int64_t unixSeconds) {
    // The bounds keep the sum from going negative and the product within 64 bits. At the lower
    // bound the steps are 0, which localTime answers with nullopt.
    if (unixSeconds < -kSecondsFrom1601To1970 ||
        unixSeconds > INT64_MAX / kStepsPerSecond - kSecondsFrom1601To1970) {
        return std::nullopt;
    }
    const auto steps =
        static_cast<std::uint64_t>((unixSeconds + kSecondsFrom1601To1970) * kStepsPerSecond);
    FILETIME universal;
    // Second 0 gives 116444736000000000 steps: 0x019DB1DE in the high half, 0xD53E8000 in the low.
    universal.dwLowDateTime = static_cast<DWORD>(steps);
    universal.dwHighDateTime = static_cast<DWORD>(steps >> 32);
    return localTime(universal);
}

}  // namespace yolt

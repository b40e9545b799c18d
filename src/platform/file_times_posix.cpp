/*
 * Reads a file's times with statx and turns them into local calendar time. Both times pass through
 * localCalendarTime, which drops fractions of a second by taking whole seconds.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/file_times.h"
#include "platform/files_posix.h"
#include "platform/text.h"

namespace yolt {

FileTimes readFileTimes(const std::u16string& path) {
    FileTimes times;
    const AtPath at(toUtf8(path));
    struct statx status;
    if (!at.ok() || statx(at.folder(), at.name(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                          STATX_MTIME | STATX_BTIME, &status) != 0) {
        times.error = lastSystemError();
        return times;
    }
    // statx can succeed without filling in what was asked; the mask tells which fields hold a
    // value. A file system without birth times leaves `created` empty, with no error.
    if ((status.stx_mask & STATX_MTIME) != 0) {
        times.modified = localCalendarTime(status.stx_mtime.tv_sec);
    }
    if ((status.stx_mask & STATX_BTIME) != 0) {
        times.created = localCalendarTime(status.stx_btime.tv_sec);
    }
    return times;
}

std::optional<CalendarTime> localCalendarTime(std::int64_t unixSeconds) {
    const auto moment = static_cast<time_t>(unixSeconds);
    struct tm local;
    // Where time_t is narrower than 64 bits, a moment that does not fit is refused rather than
    // shown as another date.
    if (static_cast<std::int64_t>(moment) != unixSeconds ||
        localtime_r(&moment, &local) == nullptr) {
        return std::nullopt;
    }
    // struct tm counts years from 1900 and months from 0: May 2024 is held as 124 and 4.
    return CalendarTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace yolt

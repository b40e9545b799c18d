// What a file is beyond its name, as far as a replacement uses it: its times and its folder's
// name, read by the caller and handed in as plain data; and the numbers the counters give it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace yolt {

// A moment as a clock on the wall shows it, in no particular time zone: month 1-12, day 1-31,
// hour 0-23, minute and second 0-59.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const LocalTime&) const = default;
};

// The times a replacement can show.
enum class TimeFact { Modified, Created, Taken };

// The facts a replacement uses, so that the caller reads those and no others.
struct FactNeeds {
    bool modified = false;
    bool created = false;
    bool taken = false;
    bool folder = false;
    // Whether any time is needed: those are what cost a read of the file system.
    bool anyTime() const { return modified || created || taken; }
    bool operator==(const FactNeeds&) const = default;
};

// Each time is absent when the file has none (no EXIF date, no birth time kept) or it could not
// be read.
struct FileFacts {
    std::optional<LocalTime> modified;
    std::optional<LocalTime> created;
    std::optional<LocalTime> taken;
    std::u16string folderName;  // the name of the folder that holds the file
    const std::optional<LocalTime>& time(TimeFact fact) const;
};

// The orders counters follow: the targets' natural path order; the same order, starting again in
// every folder; the order in which the files were taken.
enum class CounterKind { Paths, Folder, Taken };

// A target's place, from 0, in each of those orders.
struct FileNumbers {
    std::uint64_t paths = 0;
    std::uint64_t folder = 0;
    std::uint64_t taken = 0;
    std::uint64_t of(CounterKind kind) const;
    bool operator==(const FileNumbers&) const = default;
};

}  // namespace yolt

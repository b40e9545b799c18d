// The rename log and the error log: INI files of RenameRecords in sections "0", "1", …, and in
// the rename log a section "n" with the number of records, written once every rename of the run
// was made, and which way its renames go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_error.h"

namespace yolt {

// The names in a log: each record's keys, and the section and keys of the count.
inline constexpr std::u16string_view kOldKey = u"old";
inline constexpr std::u16string_view kNewKey = u"new";
inline constexpr std::u16string_view kCountName = u"n";
inline constexpr std::u16string_view kDirectionKey = u"direction";
inline constexpr std::u16string_view kRunName = u"run";
inline constexpr std::u16string_view kTimeKey = u"time";
inline constexpr std::u16string_view kSearchKey = u"search";
inline constexpr std::u16string_view kReplaceKey = u"replace";
inline constexpr std::u16string_view kReplacesKey = u"replaces";

// Which way the renames of a rename log go: those of a run (or of the redo of one), or those of
// an undo. Unknown for a log that does not say.
enum class LogDirection { Unknown, Forward, Back };
std::u16string_view directionName(LogDirection direction);  // "forward", "back"

struct RenameRecord {
    std::u16string oldPath;  // the path before the rename, as collected
    std::u16string newPath;  // the path after it (or, in the error log, the path attempted)
    bool operator==(const RenameRecord&) const = default;
};

// What the run that wrote a log was, in a section "run" at the log's head. It goes wherever the
// log goes: into the undo's own log, and into the history of runs. Logs of older versions have
// none.
struct RunDescription {
    std::u16string time = {};  // when the run was made, in UTC: "2026-12-17 10:53:00"
    std::u16string search = {};
    std::u16string replace = {};
    // Only in a run's log while it is written: the entry of the history of runs that the log it
    // replaces becomes.
    std::optional<int> replaces = {};
    bool operator==(const RunDescription&) const = default;
};

struct RenameLog {
    // Damaged: it can be read but holds no record, or a count that is not a number of records.
    enum class Status { Read, Missing, Unreadable, Damaged };
    Status status = Status::Missing;
    SystemError error;  // why it is Unreadable
    std::vector<RenameRecord> records;
    // The count "n" is there: the run (or undo) that wrote the log finished. Without it the log
    // was cut short by a kill, and its last record may describe a rename that never happened.
    bool finished = false;
    // Records the log names (by its count, or by a later record) that it does not hold.
    int missing = 0;
    LogDirection direction = LogDirection::Unknown;
    std::optional<RunDescription> run;
};

// The records the log holds, in the order of their numbers: sections "0", "1", … and, when the
// count is there, none numbered beyond it. A record without its keys reads as two empty paths;
// later duplicates of a section are ignored, as the platform ignores them. Holds no more records
// than the file does, whatever its numbers say; reads the file once, keeping only the records.
// Without `keepRecords`, it only tells whether the log is there and holds its count (`finished`).
RenameLog readRenameLog(const std::u16string& path, bool keepRecords = true);

}  // namespace yolt

// The rename log and the error log: INI files of RenameRecords in sections "0", "1", …, and in
// the rename log a section "n" with the number of records, written once every rename of the run
// was made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yolt {

// The names in a log: each record's keys, and the section and key of the count.
inline constexpr std::u16string_view kOldKey = u"old";
inline constexpr std::u16string_view kNewKey = u"new";
inline constexpr std::u16string_view kCountName = u"n";

struct RenameRecord {
    std::u16string oldPath;  // the path before the rename, as collected
    std::u16string newPath;  // the path after it (or, in the error log, the path attempted)
    bool operator==(const RenameRecord&) const = default;
};

struct RenameLog {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::vector<RenameRecord> records;
    // The count "n" is there: the run (or undo) that wrote the log finished. Without it the log
    // was cut short by a kill, and its last record may describe a rename that never happened.
    bool finished = false;
};

// The records the log holds, in order: sections "0", "1", … up to the last that is there, at most
// as many as a run can write (kMaxFiles - 1) and, when the count is there, no more than it says. A
// record missing on the way reads as two empty paths; later duplicates of a section are ignored,
// as the platform ignores them. Reads the file once, keeping only the records.
RenameLog readRenameLog(const std::u16string& path);

}  // namespace yolt

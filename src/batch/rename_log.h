// The rename log and the error log: one RenameRecord per file, in sections "0", "1", …, and in
// the rename log a section "n" with the number of records.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

struct RenameRecord {
    std::u16string oldPath;  // the path before the rename, as collected
    std::u16string newPath;  // the path after it (or, in the error log, the path attempted)
};

// False when the record could not be written, or a path holds a line break (see loggablePath).
bool writeRenameRecord(const std::u16string& log, int index, const RenameRecord& record);
// A missing record reads as two empty paths.
RenameRecord readRenameRecord(const std::u16string& log, int index);

// Renames `from` to `to` (never replacing) and logs the pair as record `index` of `log`. A rename
// the log cannot hold could never be undone, so it is put back and counts as failed.
bool renameAndLog(const std::u16string& from, const std::u16string& to, const std::u16string& log,
                  int index);

bool writeRecordCount(const std::u16string& log, int count);
int readRecordCount(const std::u16string& log);

// A log line cannot hold a line break. True when the path has none.
bool isLoggable(std::u16string_view path);
// The path with every CR and LF shown as the visible symbols ␍ and ␊, for the error log.
std::u16string loggablePath(std::u16string_view path);

}  // namespace yolt

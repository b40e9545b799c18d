// A rename that changes only the letter case of a name goes through a temporary name: where names
// ignore case, renaming a file to its own name in other letters may do nothing at all. The log
// holds it as two records in a row, "<old> → <temporary>" and "<temporary> → <new>", which are one
// file's rename wherever files are counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/rename_log.h"

namespace yolt {

// The name a case change of `name` goes through at its `attempt`-th try (1, 2, …): "<name>.~<n>",
// the stem cut short where the whole would not fit the file system's limit on a name.
std::u16string temporaryName(std::u16string_view name, int attempt);

// Whether `temporary` is such a name for `name`: a beginning of it, ".~" and a number.
bool isTemporaryName(std::u16string_view temporary, std::u16string_view name);

// A file's records in a log: where they begin and how many there are (two for a case change).
struct FileRecords {
    std::size_t first = 0;
    std::size_t count = 1;
};
std::vector<FileRecords> recordsByFile(const std::vector<RenameRecord>& records);

}  // namespace yolt

/*
 * Builds the temporary names that a change of letter case goes through, and recognises such
 * two-step renames in a list of records. recordsByFile walks the records in order and asks
 * areCaseSteps about each neighbouring pair, which in turn relies on isTemporaryName. That check
 * reads the form temporaryName writes, so the two must change together.
 */
#include "batch/case_steps.h"

#include "engine/letter_case.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "store/profile_store.h"

namespace yolt {

// Attempt 1 for "abc" gives "abc.~1". When the result would be too long, the end of the name is
// cut and the mark stays whole, so different attempts still give different names.
std::u16string temporaryName(std::u16string_view name, int attempt) {
    const std::u16string mark = std::u16string(kScratchMark) + decimalName(attempt);
    std::u16string_view stem = name;
    while (stem.size() > 1 && !fitsNameLimit(std::u16string(stem) + mark)) {
        stem.remove_suffix(1);
        // A character beyond the Basic Multilingual Plane goes whole.
        if (isHighSurrogate(stem.back())) {
            stem.remove_suffix(1);
        }
    }
    return std::u16string(stem) + mark;
}

// Only the part before the last mark is compared, and as a prefix, because temporaryName may have
// shortened the name. An empty part is refused, as it would match any name. The number must be 1
// to 9999 without a leading zero.
bool isTemporaryName(std::u16string_view temporary, std::u16string_view name) {
    const std::size_t mark = temporary.rfind(kScratchMark);
    if (mark == std::u16string_view::npos || mark == 0 ||
        !name.starts_with(temporary.substr(0, mark))) {
        return false;
    }
    const std::u16string_view number = temporary.substr(mark + kScratchMark.size());
    return !number.empty() && number.size() <= 4 && number.front() != u'0' &&
           number.find_first_not_of(u"0123456789") == std::u16string_view::npos;
}

namespace {

// Whether two records in a row are the two steps of one file's case change (or of a file that
// went to its temporary name and back where it was).
bool areCaseSteps(const RenameRecord& first, const RenameRecord& second) {
    const std::u16string& temporary = first.newPath;
    if (!sameText(temporary, second.oldPath) || first.oldPath.empty() || second.newPath.empty()) {
        return false;
    }
    const std::u16string_view folder = folderPart(temporary);
    if (!sameText(folderPart(first.oldPath), folder) ||
        !sameText(folderPart(second.newPath), folder)) {
        return false;
    }
    const std::u16string_view oldName = namePart(first.oldPath);
    const std::u16string_view newName = namePart(second.newPath);
    const std::u16string_view temporaryPart = namePart(temporary);
    // Either name may have given the temporary one: abc, abc.~1, ABC matches by the old name, and
    // the same steps reversed match by the new one.
    return oldName.size() == newName.size() && lowerCase(oldName) == lowerCase(newName) &&
           (isTemporaryName(temporaryPart, oldName) || isTemporaryName(temporaryPart, newName));
}

}  // namespace

std::vector<FileRecords> recordsByFile(const std::vector<RenameRecord>& records) {
    std::vector<FileRecords> files;
    files.reserve(records.size());
    for (std::size_t i = 0; i < records.size();) {
        // A pair is consumed whole, so its second step never starts another group: two case steps
        // followed by a plain rename give {0, 2} and {2, 1}. The last record has no neighbour and
        // stands alone.
        const std::size_t count =
            i + 1 < records.size() && areCaseSteps(records[i], records[i + 1]) ? 2 : 1;
        files.push_back({i, count});
        i += count;
    }
    return files;
}

}  // namespace yolt

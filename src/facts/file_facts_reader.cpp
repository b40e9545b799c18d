/*
 * Gathers the times asked for. One readFileTimes call serves both modified and created, and is
 * skipped when neither is wanted; the file's contents are looked into only for the time taken.
 */
#include "facts/file_facts_reader.h"

#include "facts/shown_time.h"
#include "facts/time_taken.h"
#include "platform/file_times.h"

namespace yolt {

FileFacts readFileFacts(const std::u16string& path, const FactNeeds& needs) {
    FileFacts facts;
    if (needs.modified || needs.created) {
        const FileTimes times = readFileTimes(path);
        if (needs.modified) {
            facts.modified = shownTime(times.modified);
        }
        if (needs.created) {
            facts.created = shownTime(times.created);
        }
    }
    if (needs.taken) {
        facts.taken = readTimeTaken(path);
    }
    return facts;
}

}  // namespace yolt

/*
 * Answers a request for a file's times from a map by path, calling the underlying reader only for
 * times not yet asked of that path.
 */
#include "operations/kept_facts.h"

#include <utility>

#include "facts/file_facts_reader.h"

namespace yolt::operations {

KeptFacts::KeptFacts(FactsReader read)
    : read_(read ? std::move(read) : FactsReader(readFileFacts)) {}

FileFacts KeptFacts::facts(const std::u16string& path, const FactNeeds& needs) {
    // A path seen for the first time gets an empty entry, with no time marked as read.
    Kept& kept = kept_[path];
    const FactNeeds missing{.modified = needs.modified && !kept.read.modified,
                            .created = needs.created && !kept.read.created,
                            .taken = needs.taken && !kept.read.taken};
    if (missing.anyTime()) {
        const FileFacts read = read_(path, missing);
        if (missing.modified) {
            kept.facts.modified = read.modified;
            // Marked even when the file has no such time, so its absence is kept too and not
            // looked for again.
            kept.read.modified = true;
        }
        if (missing.created) {
            kept.facts.created = read.created;
            kept.read.created = true;
        }
        if (missing.taken) {
            kept.facts.taken = read.taken;
            kept.read.taken = true;
        }
    }
    // May also hold times that earlier calls asked for.
    return kept.facts;
}

FactsReader KeptFacts::reader() {
    return
        [this](const std::u16string& path, const FactNeeds& needs) { return facts(path, needs); };
}

}  // namespace yolt::operations

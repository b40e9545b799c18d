/*
 * Turns an enum value into the matching time or counter number, for callers that hold the choice
 * as data.
 */
#include "engine/file_facts.h"

namespace yolt {

// The reference points into this object and lasts no longer than it does.
const std::optional<LocalTime>& FileFacts::time(TimeFact fact) const {
    switch (fact) {
        case TimeFact::Modified:
            return modified;
        case TimeFact::Created:
            return created;
        case TimeFact::Taken:
            break;
    }
    return taken;
}

std::uint64_t FileNumbers::of(CounterKind kind) const {
    switch (kind) {
        case CounterKind::Paths:
            return paths;
        case CounterKind::Folder:
            return folder;
        case CounterKind::Taken:
            break;
    }
    return taken;
}

}  // namespace yolt

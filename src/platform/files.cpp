/*
 * Gathers the entries that forEachEntry hands out into one vector, in the order they arrive.
 */
#include "platform/files.h"

namespace yolt {

std::optional<std::vector<FolderEntry>> listFolder(const std::u16string& path) {
    std::vector<FolderEntry> entries;
    if (!forEachEntry(path, [&](FolderEntry entry) { entries.push_back(std::move(entry)); })) {
        return std::nullopt;
    }
    return entries;
}

}  // namespace yolt

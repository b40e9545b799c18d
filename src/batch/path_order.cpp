#include "batch/path_order.h"

#include "engine/natural_order.h"
#include "platform/path_parts.h"

namespace yolt {
namespace {

// The next name of a folder path, from `at` on; `at` moves past it and its separators.
std::u16string_view nextName(std::u16string_view folder, std::size_t& at) {
    const std::size_t end = std::min(folder.find_first_of(kPathSeparators, at), folder.size());
    const std::u16string_view name = folder.substr(at, end - at);
    at = end;
    while (at < folder.size() && kPathSeparators.find(folder[at]) != std::u16string_view::npos) {
        ++at;
    }
    return name;
}

// Folders name by name: one that holds the other comes first.
int compareFolders(std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (const int order = naturalCompare(nextName(a, i), nextName(b, j)); order != 0) {
            return order;
        }
    }
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

}  // namespace

bool naturalPathLess(std::u16string_view a, std::u16string_view b) {
    if (const int order = compareFolders(folderPart(a), folderPart(b)); order != 0) {
        return order < 0;
    }
    if (const int order = naturalCompare(namePart(a), namePart(b)); order != 0) {
        return order < 0;
    }
    return a < b;
}

}  // namespace yolt

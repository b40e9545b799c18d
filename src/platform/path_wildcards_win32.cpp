/*
 * Replaces a path whose last name holds a wildcard by the paths of the entries one FindFirstFileW
 * search lists. With no wildcard, a failed search or no usable match, the path itself comes back,
 * so the list is not empty.
 */
#include <windows.h>

#include "platform/path_parts.h"
#include "platform/path_wildcards.h"
#include "platform/wide.h"

namespace yolt {

std::vector<std::u16string> expandWildcards(const std::u16string& path) {
    if (namePart(path).find_first_of(u"*?") == std::u16string_view::npos) {
        return {path};
    }
    std::vector<std::u16string> matches;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(wide(systemPath(path)), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return {path};
    }
    do {
        const std::u16string name = fromWide(found.cFileName);
        // A pattern such as * can also match the folder's own dot entries.
        if (name != u"." && name != u"..") {
            matches.push_back(withName(path, name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    if (matches.empty()) {
        return {path};
    }
    return matches;
}

}  // namespace yolt

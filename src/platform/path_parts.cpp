/*
 * Splits paths at a single cut found by nameStart, which namePart, folderPart and withName share;
 * folderName and withoutTrailingSeparators build on those. The functions that return views point
 * into the caller's text, which must outlive the result.
 */
#include "platform/path_parts.h"

namespace yolt {

std::size_t nameStart(std::u16string_view path) {
    // Asked for every path of a run, many times: a plain scan from the end.
    for (std::size_t at = path.size(); at > 0; --at) {
        const char16_t unit = path[at - 1];
        if (unit == kPathSeparator || (kPathSeparator == u'\\' && unit == u'/')) {
            return at;
        }
    }
#ifdef _WIN32
    // Reached only when no separator was found: "C:a.txt" is cut at 2, while "C:\a" has already
    // been cut at 3.
    if (path.size() >= 2 && path[1] == u':') {
        return 2;
    }
#endif
    return 0;
}

std::u16string_view namePart(std::u16string_view path) {
    return path.substr(nameStart(path));
}

std::u16string_view folderPart(std::u16string_view path) {
    const std::size_t start = nameStart(path);
    if (start == 0) {
        return {};
    }
    const bool separatorEnds = kPathSeparators.find(path[start - 1]) != std::u16string_view::npos;
    if (!separatorEnds) {
        return path.substr(0, start);  // "C:"
    }
    // "/" and "C:\": the separator is all the root has.
    const bool root = start == 1 || (start == 3 && path[1] == u':' && kPathSeparator == u'\\');
    // "/dir/a" has its cut at 5 and gives "/dir"; "/a" has it at 1 and keeps "/".
    return path.substr(0, root ? start : start - 1);
}

std::u16string_view folderName(std::u16string_view path) {
    std::u16string_view folder = folderPart(path);
    // "/Trip/Kyoto//a" has the folder "/Trip/Kyoto/", whose name would be empty without this trim.
    // A root "/" shrinks to nothing and so gives "".
    while (!folder.empty() && kPathSeparators.find(folder.back()) != std::u16string_view::npos) {
        folder.remove_suffix(1);
    }
    return namePart(folder);
}

std::u16string withName(std::u16string_view path, std::u16string_view name) {
    const std::size_t start = nameStart(path);
    std::u16string result;
    result.reserve(start + name.size());
    result.append(path.substr(0, start)).append(name);
    return result;
}

std::u16string withoutTrailingSeparators(std::u16string_view path) {
    // A path that is its own folder is a root, which ends the loop at "C:\". "//" has the folder
    // "/", so it loses one separator, and the size check then stops at "/".
    while (path.size() > 1 && kPathSeparators.find(path.back()) != std::u16string_view::npos &&
           folderPart(path) != path) {
        path.remove_suffix(1);
    }
    return std::u16string(path);
}

// The separator is added even when `folder` already ends in one: "/dir/" and "a" give "/dir//a".
std::u16string childPath(std::u16string_view folder, std::u16string_view name) {
    std::u16string result;
    result.reserve(folder.size() + 1 + name.size());
    result.append(folder).append(1, kPathSeparator).append(name);
    return result;
}

}  // namespace yolt

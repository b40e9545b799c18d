/*
 * Puts the current folder in front of a path that has neither a leading separator nor a drive, and
 * returns others unchanged.
 */
#include <windows.h>

#include <vector>

#include "platform/absolute_path.h"
#include "platform/wide.h"

namespace yolt {

std::u16string absolutePath(const std::u16string& path) {
    const bool rooted = !path.empty() && (path.front() == u'\\' || path.front() == u'/');
    // Also true for "C:name", which is relative to that drive's own folder and so can't simply be
    // appended to the current one.
    const bool drive = path.size() >= 2 && path[1] == u':';
    if (path.empty() || rooted || drive) {
        return path;
    }
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    // When the buffer is too small, the call returns the size it needs instead of the length
    // written.
    if (length >= buffer.size()) {
        buffer.resize(length + 1);
        length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (length == 0 || length >= buffer.size()) {
        return path;
    }
    std::u16string folder = fromWide(buffer.data(), length);
    // A drive's root, such as "C:\", already ends in a separator.
    if (folder.back() != u'\\') {
        folder += u'\\';
    }
    return folder + path;
}

}  // namespace yolt

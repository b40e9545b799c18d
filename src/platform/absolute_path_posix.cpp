/*
 * Puts the current folder in front of a relative path as plain text, so "a/../b" under "/home"
 * becomes "/home/a/../b".
 */
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/absolute_path.h"
#include "platform/text.h"

namespace yolt {
namespace {

std::string currentFolder() {
    std::vector<char> buffer(4096);
    // ERANGE means the buffer is too small, so it doubles: 4096, 8192 and so on. Other errors give
    // an empty string, and absolutePath then returns the path unchanged.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace

std::u16string absolutePath(const std::u16string& path) {
    if (path.empty() || path.front() == u'/') {
        return path;
    }
    const std::string folder = currentFolder();
    if (folder.empty()) {
        return path;
    }
    // In the root folder the separator is already there: "/" and "a" give "/a", not "//a".
    return toUtf16(folder) + (folder.back() == '/' ? u"" : u"/") + path;
}

}  // namespace yolt

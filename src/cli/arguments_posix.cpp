/*
 * Turns argument bytes into UTF-16 text and makes relative paths absolute by putting the current
 * folder in front; if that folder cannot be found out, the path comes back as given.
 */
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "cli/arguments.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

std::string currentFolder() {
    std::vector<char> buffer(4096);
    // ERANGE says only that the buffer is too small, so it doubles (4096, 8192, ...); after
    // another error the empty result tells the caller to leave the path alone.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace

std::u16string argumentText(std::string_view argument) {
    return toUtf16(argument);
}

std::u16string absoluteArgumentPath(const std::u16string& path) {
    if (path.empty() || path.front() == u'/') {
        return path;
    }
    const std::string folder = currentFolder();
    if (folder.empty()) {
        return path;
    }
    // The root folder already ends in a slash: there `a` becomes `/a`, elsewhere `/tmp` and `a`
    // need one between them.
    return toUtf16(folder) + (folder.back() == '/' ? u"" : u"/") + path;
}

}  // namespace yolt::cli

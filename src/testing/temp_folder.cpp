/*
 * Makes a folder of its own under the system's temporary one and works in it through relative
 * paths. Callers write "/" throughout: path() turns it into the platform's separator on the way
 * in, and namesUnder() turns it back on the way out, so expected names read alike on each
 * platform.
 */
#include "testing/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/path_parts.h"

namespace yolt {
namespace fs = std::filesystem;

namespace {

std::u16string withSeparators(std::u16string_view relative) {
    std::u16string result(relative);
    std::replace(result.begin(), result.end(), u'/', kPathSeparator);
    return result;
}

std::vector<std::u16string> namesUnder(const fs::path& root, bool withFolders) {
    std::vector<std::u16string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const bool folder = entry.is_directory();
        if (folder && !withFolders) {
            continue;
        }
        std::u16string name = fromNativePath(entry.path().lexically_relative(root));
        std::replace(name.begin(), name.end(), kPathSeparator, u'/');
        names.push_back(folder ? name + u"/" : name);
    }
    // The directory walk promises no order, so sorting is what lets tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::ostringstream name;
    // The counter keeps names apart within the process even when two folders get the same clock
    // reading, and being atomic it gives no two threads the same number.
    name << "yolt-test-" << stamp << "-" << counter++;
    const fs::path folder = fs::temp_directory_path() / name.str();
    fs::create_directories(folder);
    path_ = fromNativePath(folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal is not thrown; an exception leaving a destructor would
    // end the program.
    fs::remove_all(nativePath(path_), ignored);
}

std::u16string TempFolder::path(std::u16string_view relative) const {
    return path_ + kPathSeparator + withSeparators(relative);
}

std::u16string TempFolder::write(std::u16string_view relative, std::string_view bytes) const {
    const std::u16string full = path(relative);
    fs::create_directories(nativePath(full).parent_path());
    // Text mode on Windows would write "\n" as "\r\n".
    std::ofstream out(nativePath(full), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::u16string TempFolder::makeFolder(std::u16string_view relative) const {
    const std::u16string full = path(relative);
    fs::create_directories(nativePath(full));
    return full;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string TempFolder::read(std::u16string_view relative) const {
    std::ifstream in(nativePath(path(relative)), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempFolder::exists(std::u16string_view relative) const {
    std::error_code ignored;
    // symlink_status does not follow links, so a link whose target is gone still counts as there.
    return fs::exists(fs::symlink_status(nativePath(path(relative)), ignored));
}

std::vector<std::u16string> TempFolder::files() const {
    return namesUnder(nativePath(path_), false);
}

std::vector<std::u16string> TempFolder::tree() const {
    return namesUnder(nativePath(path_), true);
}

}  // namespace yolt

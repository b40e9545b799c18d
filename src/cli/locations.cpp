/*
 * Settles the base path of the program's files and makes sure the folder above it exists.
 */
#include "cli/locations.h"

#include <filesystem>
#include <system_error>

#include "platform/absolute_path.h"
#include "platform/native_path.h"
#include "platform/program_location.h"

namespace yolt::cli {

std::optional<std::u16string> basePathFor(const std::optional<std::u16string>& base) {
    return base ? absolutePath(*base) : defaultBasePath();
}

bool makeFolderFor(const std::u16string& basePath) {
    const std::filesystem::path folder = nativePath(basePath).parent_path();
    // A base path without a folder part needs no folder made.
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder's existence decides, not create_directories' result: a folder that was already
    // there counts as success.
    return std::filesystem::is_directory(folder, error);
}

}  // namespace yolt::cli

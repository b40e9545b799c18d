#include "cli/locations.h"

#include <filesystem>
#include <system_error>

#include "platform/native_path.h"

namespace yolt::cli {

ProgramFiles programFilesAt(const std::u16string& basePath) {
    // The dialog's base path is its program path less the four characters of ".exe".
    return deriveProgramFiles(basePath + u".exe");
}

bool makeFolderFor(const std::u16string& basePath) {
    const std::filesystem::path folder = nativePath(basePath).parent_path();
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

}  // namespace yolt::cli

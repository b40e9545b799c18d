#include "cli/locations.h"

namespace yolt::cli {

ProgramFiles programFilesAt(const std::u16string& basePath) {
    // The dialog's base path is its program path less the four characters of ".exe".
    return deriveProgramFiles(basePath + u".exe");
}

}  // namespace yolt::cli

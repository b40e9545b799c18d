// Where the command line keeps its four files: beside the program on Windows (shared with the
// dialog program yolt.exe in the same folder), ${XDG_STATE_HOME:-~/.local/state}/yolt/yolt on
// Linux; --base overrides both.
#pragma once

#include <optional>
#include <string>

namespace yolt::cli {

// The base path of the four files: `base` made absolute, or the default; nullopt when neither is
// known (no program path, no home folder).
std::optional<std::u16string> basePathFor(const std::optional<std::u16string>& base);

// Creates the folder that holds the files of `basePath`, if missing; false when it cannot.
bool makeFolderFor(const std::u16string& basePath);

}  // namespace yolt::cli

// Where the program is, and where it keeps its state by default.
#pragma once

#include <optional>
#include <string>

namespace yolt {

// The running program's own file.
std::optional<std::u16string> executablePath();

// The base path of the four files when none is given: beside the program on Windows ("yolt" in
// the program's folder, shared with the dialog program there), and on Linux
// ${XDG_STATE_HOME:-~/.local/state}/yolt/yolt. nullopt when it cannot be found.
std::optional<std::u16string> defaultBasePath();

}  // namespace yolt

// Wildcards in the paths a command line is given, where no shell expands them: Windows' cmd.exe
// passes "C:\Photos\*.JPG" through as it is, and each console program expands it itself.
#pragma once

#include <string>
#include <vector>

namespace yolt {

// The paths that `path` names: where its last name holds `*` or `?` (Windows), every file and
// folder of its folder that matches it, as the system matches names (letter case aside), in the
// order the system lists them; `path` alone when it holds none or nothing matches (so that it is
// reported as missing). Elsewhere the shell has expanded them already: `path` alone.
std::vector<std::u16string> expandWildcards(const std::u16string& path);

}  // namespace yolt

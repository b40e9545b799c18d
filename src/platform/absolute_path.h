// Paths given by the user, made independent of the current folder.
#pragma once

#include <string>

namespace yolt {

// `path` made absolute against the current folder, so that the logs name the same files whatever
// folder an undo is started from. Nothing else is resolved or tidied up; an empty path stays
// empty (it names nothing).
std::u16string absolutePath(const std::u16string& path);

}  // namespace yolt

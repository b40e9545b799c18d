// The facts of a file that a rule shows, read from the file system and the file itself.
#pragma once

#include <string>

#include "engine/file_facts.h"

namespace yolt {

// The times of the file at `path` that `needs` asks for, and only those, each read once: when it
// was modified and created (the file system's, on the machine's clock), when it was taken (its
// contents'). A time the file does not have, or that cannot be read, is absent. The folder's name
// is not filled in: it comes from the path.
FileFacts readFileFacts(const std::u16string& path, const FactNeeds& needs);

}  // namespace yolt

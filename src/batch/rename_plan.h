// What renaming one collected file would do, decided before anything on disk is touched.
#pragma once

#include <optional>
#include <string>

#include "batch/failure.h"
#include "engine/rename_rule.h"

namespace yolt {

struct RenamePlan {
    std::u16string newPath;           // folder + separator + new name, whole, also when it fails
    Failure failure = Failure::None;  // why it cannot be renamed (PathTooLong, NameTooLong,
                                      // InvalidName, NotLoggable), or None
};

// nullopt when the file is not a target of the rule.
std::optional<RenamePlan> planRename(const RenameRule& rule, const std::u16string& path);

// Whether a log can hold the path and give it back exactly: no line break, and nothing the
// encoding of the logs cannot carry.
bool isLoggable(std::u16string_view path);

}  // namespace yolt

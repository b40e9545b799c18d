// What renaming one collected file would do, decided before anything on disk is touched. The run
// carries out a plan; a preview shows it.
#pragma once

#include <string>

#include "engine/rename_rule.h"

namespace yolt {

enum class PlanOutcome {
    NotTarget,    // the rule does not apply: skipped silently
    Rename,       // rename to newPath
    PathTooLong,  // the old or the new path is longer than kMaxTextLength
    NameTooLong,  // the new name alone is longer than kMaxTextLength
    InvalidName,  // the new name is "", "." or "..", which would leave the folder
    NotLoggable,  // a path holds a line break, which the log cannot hold
};

struct RenamePlan {
    PlanOutcome outcome = PlanOutcome::NotTarget;
    std::u16string newPath;  // folder + separator + new name, whole, also when it fails
};

RenamePlan planRename(const RenameRule& rule, const std::u16string& path);

}  // namespace yolt

// What became (or would become) of one target file.
#pragma once

#include <string>
#include <string_view>

#include "batch/rename_plan.h"

namespace yolt::cli {

enum class FileVerdict {
    Renamed,
    TargetExists,    // a file of the new name was there before the run
    TakenByEarlier,  // an earlier file of the same run was renamed to that name
    AlreadyRenamed,  // the file was renamed away earlier in the run (it was given twice)
    Missing,         // the file is gone
    PathTooLong,
    NameTooLong,
    InvalidName,   // "", "." or "..": the name would leave the folder
    NotLoggable,   // a line break, which the log cannot hold
    RenameFailed,  // the system refused for another reason (access, the log could not be written)
};

// Renamed for a plan that can be carried out; the plan's own failure otherwise. Not for
// NotTarget.
FileVerdict verdictOfPlan(PlanOutcome outcome);

// The reason as JSON names it ("target_exists"), and as the text output says it.
std::string_view verdictName(FileVerdict verdict);
std::string verdictReason(FileVerdict verdict);

}  // namespace yolt::cli

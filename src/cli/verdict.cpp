/*
 * Translates between the results of planning a rename and the words used to report it. A plan's
 * outcome is turned into a FileVerdict, which then yields a fixed identifier or a phrase in
 * English. The switches have no default, so a compiler that warns of unhandled enumerators points
 * to a new verdict that lacks its text.
 */
#include "cli/verdict.h"

#include "platform/text.h"

namespace yolt::cli {

FileVerdict verdictOfPlan(PlanOutcome outcome) {
    switch (outcome) {
        case PlanOutcome::PathTooLong:
            return FileVerdict::PathTooLong;
        case PlanOutcome::NameTooLong:
            return FileVerdict::NameTooLong;
        case PlanOutcome::InvalidName:
            return FileVerdict::InvalidName;
        case PlanOutcome::NotLoggable:
            return FileVerdict::NotLoggable;
        // Neither is a failure, so both end as Renamed. A caller must sort out NotTarget
        // beforehand, as previewConversion does, or the file would count as renamed.
        case PlanOutcome::NotTarget:
        case PlanOutcome::Rename:
            break;
    }
    return FileVerdict::Renamed;
}

// The views refer to string literals, so they stay valid for the whole program.
std::string_view verdictName(FileVerdict verdict) {
    switch (verdict) {
        case FileVerdict::Renamed:
            return "renamed";
        case FileVerdict::TargetExists:
            return "target_exists";
        case FileVerdict::TakenByEarlier:
            return "taken_by_earlier";
        case FileVerdict::AlreadyRenamed:
            return "already_renamed";
        case FileVerdict::Missing:
            return "missing";
        case FileVerdict::PathTooLong:
            return "path_too_long";
        case FileVerdict::NameTooLong:
            return "name_too_long";
        case FileVerdict::InvalidName:
            return "invalid_name";
        case FileVerdict::NotLoggable:
            return "not_loggable";
        case FileVerdict::RenameFailed:
            return "rename_failed";
    }
    // Reached only by a value outside the enumerators; it counts as a general failure.
    return "rename_failed";
}

// Returns a string and not a view because the two length reasons are put together with the limit
// at run time. The phrases have no capital or full stop, so they can follow other text.
std::string verdictReason(FileVerdict verdict) {
    const std::string limit = std::to_string(kMaxTextLength);
    switch (verdict) {
        case FileVerdict::Renamed:
            return "renamed";
        case FileVerdict::TargetExists:
            return "a file of that name already exists";
        case FileVerdict::TakenByEarlier:
            return "an earlier file of this run takes that name";
        case FileVerdict::AlreadyRenamed:
            return "already renamed earlier in this run";
        case FileVerdict::Missing:
            return "the file is gone";
        case FileVerdict::PathTooLong:
            return "the path is longer than " + limit + " characters";
        case FileVerdict::NameTooLong:
            return "the new name is longer than " + limit + " characters";
        case FileVerdict::InvalidName:
            return "the new name would leave the folder";
        case FileVerdict::NotLoggable:
            return "a name with a line break cannot be logged";
        case FileVerdict::RenameFailed:
            return "the system refused the rename";
    }
    return "the system refused the rename";
}

}  // namespace yolt::cli

/*
 * Maps each Failure to one fixed lower-case word through a switch, so code that reads the output
 * can compare words instead of numbers.
 */
#include "batch/failure.h"

namespace yolt {

// The view refers to a string literal, so it stays valid for the whole program and a caller may
// keep it without copying.
std::string_view failureName(Failure failure) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a Failure added without a word here.
    switch (failure) {
        case Failure::None:
            return "renamed";
        case Failure::TargetExists:
            return "target_exists";
        case Failure::TakenByEarlier:
            return "taken_by_earlier";
        case Failure::AlreadyRenamed:
            return "already_renamed";
        case Failure::Missing:
            return "missing";
        case Failure::PathTooLong:
            return "path_too_long";
        case Failure::NameTooLong:
            return "name_too_long";
        case Failure::EmptyName:
            return "empty_name";
        case Failure::InvalidName:
            return "invalid_name";
        case Failure::NotLoggable:
            return "not_loggable";
        case Failure::OwnFile:
            return "own_file";
        case Failure::UnreadableFolder:
            return "unreadable_folder";
        case Failure::LogWriteFailed:
            return "log_write_failed";
        case Failure::RenameFailed:
            return "rename_failed";
        case Failure::InvalidRecord:
            return "invalid_record";
        case Failure::FolderReplaced:
            return "folder_replaced";
        case Failure::RegexGaveUp:
            return "regex_gave_up";
        case Failure::NoDateTaken:
            return "no_date_taken";
        case Failure::NoCreationTime:
            return "no_creation_time";
    }
    // Reached only by a value that is no enumerator, such as a cast integer; it gets the general
    // word.
    return "rename_failed";
}

}  // namespace yolt

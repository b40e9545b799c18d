// What the command line says, in the user's language: English, or Japanese where the locale names
// it, and then the program's own messages exactly as the dialog shows them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "batch/run_result.h"
#include "engine/rename_rule.h"

namespace yolt::cli {

enum class Language { English, Japanese };

// Japanese when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty begins with
// "ja"; English otherwise. Read once.
Language userLanguage();

// The command line's own sentences, each in both languages (the table in messages.cpp).
enum class Phrase {
    NothingToUndo,
    NoSuchPath,        // {1}: the path
    CandidateEmpty,    // {1}: its number
    CannotMakeFolder,  // {1}: the base path
    NoBaseFolder,      // {1}: the base path
    NoStateFolder,
    CountNotWritten,     // {1}: the rename log
    LogNotInPlace,       // {1}: the rename log
    RedoNotWritten,      // {1}: the scratch file
    MissingRecords,      // {1}: how many
    LogUnreadable,       // {1}: the file, {2}: why
    NoLock,              // {1}: the lock file, {2}: why
    NoScratch,           // {1}: the scratch file, {2}: why
    LogDamaged,          // {1}: the rename log
    HistoryNotWritten,   // {1}: the settings file
    SettingsUnreadable,  // {1}: the settings file, {2}: why
    ExpectedOperands,
    SearchTooLong,
    ReplaceTooLong,
    BothTextsEmpty,
    CandidateNeedsPath,
    TakesNoOperands,  // {1}: the option
    UnknownOption,    // {1}: it
    OptionsExclude,   // {1}, {2}: the two options
    CandidateRange,
    NeedsValue,    // {1}: the option
    TakesNoValue,  // {1}: the option
    GivenTwice,    // {1}: the option
    Failed,
    WouldFail,
    RunSummary,      // {1} renamed, {2} failed, {3} not a target
    PreviewSummary,  // the same
    UndoSummary,     // {1} renamed back, {2} failed (a log that does not say which way)
    UndidSummary,    // the same
    RedidSummary,    // the same
    Interrupted,     // {1}: targets not reached
    RunRefused,
    PreviewRefused,
    ListCandidates,
    ListSearches,
    ListReplacements,
    HelpDescription,
    HelpRules,
    HelpFooter,
    HelpSignals,  // how the help ends where signals interrupt
    HelpConsole,  // where the console does (Windows)
    UsageHeading,
    OptionsHeading,
    HelpDryRun,
    HelpJson,
    HelpBase,
    HelpUndo,
    HelpCandidate,
    HelpList,
    HelpVersion,
    HelpHelp,
    FormRun,
    FormPreview,
    FormUndo,
    FormCandidate,
    FormList,
    End  // not a phrase: the number of them
};

// The phrase with {1}, {2}, … put in.
std::string say(Phrase phrase, std::initializer_list<std::string_view> values = {});

// The program's messages about a run: in Japanese exactly the dialog's.
std::string runMessage(RunMessage message);

// What exactly is wrong with a rule: which text, and why.
std::string ruleProblem(const RuleError& error, std::u16string_view search,
                        std::u16string_view replace);

// Why a file failed, with the system's own words where it gave them.
std::string failureReason(Failure failure, SystemError system = {});

// The system's own words for an error, or "" for none.
std::string systemReason(SystemError error);

}  // namespace yolt::cli

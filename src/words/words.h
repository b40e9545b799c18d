// Every text the program shows people, in English and in Japanese, in one table (words.cpp): the
// program's messages, why a file fails, what is wrong with a rule, the preview's texts and the
// command line's own sentences. The dialog speaks Japanese; the command line the user's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace yolt {

enum class Language { English, Japanese };

// The dialog's language, whatever the system's.
inline constexpr Language kDialogLanguage = Language::Japanese;

// A mark {1}, {2}, … in a word's text is where a value goes.
enum class Word {
    // The program's messages: message boxes of the dialog, lines of the command line.
    ErrorsMessage,
    NothingFoundMessage,
    TooManyFilesMessage,
    BusyMessage,
    FormatMessage,
    NameCharacterMessage,
    RegexMessage,
    InternalErrorMessage,

    // Why a file was not (or would not be) renamed, one for each Failure but None.
    TargetExistsReason,
    TakenByEarlierReason,
    AlreadyRenamedReason,
    MissingReason,
    PathTooLongReason,
    NameTooLongReason,
    EmptyNameReason,
    InvalidNameReason,
    NotLoggableReason,
    OwnFileReason,
    UnreadableFolderReason,
    LogWriteFailedReason,
    RenameFailedReason,
    InvalidRecordReason,
    FolderReplacedReason,
    RegexGaveUpReason,
    NoDateTakenReason,
    NoCreationTimeReason,
    WithSystemReason,  // {1}: the reason, {2}: the system's own words

    // What is wrong with a rule: {1} the text at fault (TheSearchText, TheReplacementText), {2}
    // the number at fault (a …Number word), {3} the character, token or reference, {4} where in
    // the pattern, {5} the library's own words.
    TheSearchText,       // {1}: the text, quoted
    TheReplacementText,  // {1}: the text, quoted
    Quoted,              // {1}
    PositionNumber,
    RangeStartNumber,
    RangeEndNumber,
    LengthNumber,
    TargetNumber,
    EmptyNumberProblem,
    NotADigitProblem,
    ZeroProblem,
    ForbiddenCharacterProblem,
    UnknownTokenProblem,
    BadReferenceProblem,
    PatternNotClosedProblem,
    EmptyPatternProblem,
    UnknownFlagProblem,
    PatternErrorProblem,
    BadTimeFormatProblem,

    // The dialog's preview window.
    PreviewTitle,
    PreviewMenuItem,
    OldNameColumn,
    NewNameColumn,
    ReasonColumn,
    FolderColumn,
    UnchangedCell,
    NoTextsStatus,
    ListingStatus,
    PlanningStatus,
    ReadingFactsStatus,  // {1}: files read so far, {2}: of how many
    FileCount,           // {1}: how many
    CandidateStatus,     // {1}: the candidate's number, {2}: the status
    CountsStatus,        // {1} renamed, {2} failed, {3} not a target (each a FileCount)
    NotTargetsStatus,    // {1}: the message, {2}: not a target (a FileCount)
    UpToStatus,          // {1}: the message, {2}: the most files taken (a FileCount)
    RuleProblemStatus,   // {1}: the message, {2}: what is wrong
    UndoneStatus,        // {1}: how many (a FileCount)
    RedoneStatus,        // {1}: how many (a FileCount)
    RanStatus,           // {1} renamed, {2} not a target (each a FileCount)
    ProgressStatus,      // {1} done, {2} of how many
    ExcludedNote,        // {1}: how many names the filters left out (a FileCount)
    FoldersTooNote,
    FoldersOnlyNote,
    NoSubfoldersNote,
    NotedStatus,  // {1}: a status, {2}: a note on it

    // The dialog's options.
    OptionsMenuItem,
    OptionsTitle,
    TargetsGroup,
    FilesOnlyChoice,
    FilesAndFoldersChoice,
    FoldersOnlyChoice,
    SubfoldersChoice,
    IncludeLabel,
    ExcludeLabel,
    KeepOpenChoice,
    OkButton,
    CancelButton,

    // The command line's own sentences.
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
    DepthNotANumber,
    Failed,
    WouldFail,
    RunSummary,              // {1} renamed, {2} failed, {3} not a target
    PreviewSummary,          // the same
    RunExcludedSummary,      // {1} renamed, {2} failed, {3} not a target, {4} excluded
    PreviewExcludedSummary,  // the same
    UndoSummary,             // {1} renamed back, {2} failed (a log that does not say which way)
    UndidSummary,            // the same
    RedidSummary,            // the same
    Interrupted,             // {1}: targets not reached
    RunRefused,
    PreviewRefused,
    ListCandidates,
    ListSearches,
    ListReplacements,
    HelpDescription,
    HelpRules,
    HelpFacts,  // the tokens that show a file's own facts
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
    HelpFolders,
    HelpOnlyFolders,
    HelpDepth,
    HelpInclude,
    HelpExclude,
    HelpVersion,
    HelpHelp,
    FormRun,
    FormPreview,
    FormUndo,
    FormCandidate,
    FormList,

    // The history of runs: the command line's and the dialog's.
    NoHistory,       // {1}: the history's file or folder, {2}: why
    NoSuchRun,       // {1}: how many runs the history holds
    RunNumberRange,  // {1}: the option
    NoRuns,
    RunDone,
    RunUndone,
    RunCutShort,
    RunDamaged,
    RunUnreadable,  // {1}: why
    UnknownRunTime,
    FileCountCell,  // {1}: how many files
    HelpHistory,
    HelpUndoTo,
    HelpRedoTo,
    FormHistory,
    FormUndoTo,
    FormRedoTo,
    HistoryMenuItem,
    HistoryTitle,
    NumberColumn,
    TimeColumn,
    SearchColumn,
    ReplaceColumn,
    CountColumn,
    StateColumn,
    UndoToButton,
    RedoToButton,
    CloseButton,
    UndoneToStatus,  // {1}: how many files (a FileCount), {2}: the run's number
    RedoneToStatus,  // the same

    End  // not a word: the number of them
};

// The word's text as UTF-8, marks and all.
std::string_view wordText(Language language, Word word);

// The word's text with each mark {n} replaced by the n-th of `values` (UTF-8); a value is put in as
// it is, marks and all, and a mark without a value stays.
std::string say(Language language, Word word, std::initializer_list<std::string_view> values = {});
std::u16string sayUtf16(Language language, Word word,
                        std::initializer_list<std::string_view> values = {});

}  // namespace yolt

// What a run, a preview or an undo did, as plain data: one outcome per target, the counts, and why
// it was refused if it was. What it means for the user (the message, whether it went well) is
// judged from it in one place, above (operations/report.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/failure.h"
#include "engine/rename_rule.h"
#include "platform/system_error.h"

namespace yolt {

struct FileOutcome {
    std::u16string path;     // before the rename (for an undo: the path the file had)
    std::u16string newPath;  // after it, or the path it failed to take
    Failure failure = Failure::None;
    SystemError system;  // the system's reason, where the failure's word names none
    bool renamed() const { return failure == Failure::None; }
};

// Something the run could not write about itself, beyond the files that failed.
enum class LogTrouble {
    None,
    CountNotWritten,  // the rename log has its records but not its count; the undo still reads it
    LogNotInPlace,    // the new rename log could not take the old one's place: the run stopped
                      // after its first rename, which the next run or undo puts in the log
    RedoNotWritten,   // the undo reverted its files but could not write its own log, so it cannot
                      // be redone; the next undo finishes the record
};

// One of the program's own files, and the system's reason it could not be used.
struct FileProblem {
    std::u16string path;
    SystemError system;
};

// Which way an undo went: back from the run, or forward again (a redo). Unknown for a log written
// by a version that did not say.
enum class UndoDirection { Unknown, Undo, Redo };

struct RunResult {
    enum class Command { Run, Preview, Undo };
    Command command = Command::Run;

    // Why nothing was tried: the rule was refused, another run or undo holds the files, the lock
    // or the undo's scratch file cannot be made, the rename log cannot be read or (undo) holds
    // nothing to undo, too many files, or (undo) no rename log or nothing in it that happened.
    // None: the files were worked on.
    enum class Refusal {
        None,
        Rule,
        Busy,
        NoLock,
        NoScratch,
        LogUnreadable,
        LogDamaged,
        TooManyFiles,
        NothingToUndo
    };
    Refusal refusal = Refusal::None;
    std::optional<RuleError> ruleError = {};
    // NoLock, NoScratch, LogUnreadable, LogDamaged: which file, and the system's reason if any.
    std::optional<FileProblem> problem = {};

    std::vector<FileOutcome> outcomes = {};  // every target worked on, in order
    int renamed = 0;
    int failed = 0;
    int notTarget = 0;         // collected files the rule does not apply to
    int notReached = 0;        // targets left as they were: the work was stopped before them
    int missingRecords = 0;    // undo: records the log's count names but the log does not hold
    bool interrupted = false;  // stopped on request after the file in hand
    LogTrouble trouble = LogTrouble::None;
    UndoDirection direction = UndoDirection::Unknown;  // undo only
};

}  // namespace yolt

// What a run, a preview or an undo did, as plain data: one outcome per target, the counts, the
// message the user is to see and the state of the three buttons about the last run. The front
// ends show it; they decide nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/failure.h"
#include "engine/rename_rule.h"
#include "store/program_files.h"

namespace yolt {

struct FileOutcome {
    std::u16string path;     // before the rename (for an undo: the path the file had)
    std::u16string newPath;  // after it, or the path it failed to take
    Failure failure = Failure::None;
    bool renamed() const { return failure == Failure::None; }
};

// The system's messages about a run or an undo (the rule language has its own two).
enum class RunMessage { None, Errors, NothingFound, TooManyFiles, Busy };
inline constexpr std::u16string_view kErrorsMessage = u"エラーがありました　";
inline constexpr std::u16string_view kNothingFoundMessage = u"対象のファイルが見つかりません　";
inline constexpr std::u16string_view kTooManyFilesMessage = u"処理できるファイル数を超えました　";
inline constexpr std::u16string_view kBusyMessage = u"別の変換が実行中です　";
std::u16string_view runMessageText(RunMessage message);

// "変換記録", "エラー記録" and "元に戻す": enabled when the file each acts on is there.
struct LogButtons {
    bool showLog = false;
    bool showErrors = false;
    bool undo = false;
    bool operator==(const LogButtons&) const = default;
};
LogButtons logButtonsFor(const ProgramFiles& files);

// Something the run could not write about itself, beyond the files that failed.
enum class LogTrouble {
    None,
    CountNotWritten,  // the rename log has its records but not its count; the undo still reads it
    RedoNotWritten,   // the undo reverted its files but could not write its own log, so it cannot
                      // be redone; the next undo finishes the record
    LogUnreadable,    // the rename log exists but cannot be read: nothing was undone
};

struct RunResult {
    // Why nothing was tried: the rule was refused, another run or undo holds the files, too many
    // files, or (undo) no rename log. None: the files were worked on.
    enum class Refusal { None, Rule, Busy, TooManyFiles, NothingToUndo };
    Refusal refusal = Refusal::None;
    std::optional<RuleError> ruleError;

    std::vector<FileOutcome> outcomes;  // every target, in order
    int renamed = 0;
    int failed = 0;
    int notTarget = 0;         // collected files the rule does not apply to
    bool interrupted = false;  // stopped on request after the file in hand
    LogTrouble trouble = LogTrouble::None;

    RunMessage message = RunMessage::None;
    std::optional<LogButtons> buttons;  // nullopt: leave them as they are
};

}  // namespace yolt

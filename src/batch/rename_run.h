// One batch: parse the rule, gather the files under the argument paths, rename every target in
// place, and log each outcome.
#pragma once

#include <string>
#include <string_view>

#include <functional>

#include "batch/file_list.h"
#include "batch/rename_plan.h"
#include "engine/rename_rule.h"
#include "platform/window.h"

namespace yolt {

inline constexpr std::u16string_view kTooManyFilesMessage = u"処理できるファイル数を超えました　";
inline constexpr std::u16string_view kErrorsMessage = u"エラーがありました　";
inline constexpr std::u16string_view kNothingFoundMessage = u"対象のファイルが見つかりません　";

// Counters of the current run or undo, reset at the start of each.
struct RunCounters {
    int successCount = 0;
    int errorCount = 0;
};
RunCounters& runCounters();

// The files of the current run.
FileList& fileList();

// What became of one target of a run, for a front end that reports each file; valid during
// the call.
struct RenameOutcome {
    const std::u16string& path;
    const RenamePlan& plan;
    bool renamed = false;
};
using RenameObserver = std::function<void(const RenameOutcome&)>;

// Returns true when at least one file was renamed and none failed. A rule that does not parse
// leaves the previous logs; past the parse, both logs are started afresh. `observer`, when given,
// hears of every target as it is done.
bool runConversion(WindowHandle dialog, std::u16string_view search, std::u16string_view replace,
                   const RenameObserver& observer = {});

// Returns false when the file is not a target (nothing happens), true when a rename was attempted,
// whatever its outcome; the outcome goes to the rename log or the error log and the counters.
bool renameOne(const RenameRule& rule, const std::u16string& path,
               const RenameObserver& observer = {});

// Enables "変換記録" and "元に戻す" exactly when something was renamed, "エラー記録" exactly when
// something failed.
void setLastRunButtons(WindowHandle dialog, const RunCounters& counters);

}  // namespace yolt

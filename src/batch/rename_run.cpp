#include "batch/rename_run.h"

#include "batch/profile_store.h"
#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "batch/rename_plan.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/resource.h"
#include "platform/warning.h"
#include "settings/history.h"

namespace yolt {
namespace {

RunCounters theCounters;
FileList theFileList;

}  // namespace

RunCounters& runCounters() {
    return theCounters;
}

FileList& fileList() {
    return theFileList;
}

bool renameOne(const RenameRule& rule, const std::u16string& path, const RenameObserver& observer) {
    const RenamePlan plan = planRename(rule, path);
    if (plan.outcome == PlanOutcome::NotTarget) {
        return false;
    }
    const bool renamed =
        plan.outcome == PlanOutcome::Rename &&
        renameAndLog(path, plan.newPath, programFiles().renameLog, theCounters.successCount);
    if (renamed) {
        ++theCounters.successCount;
    } else {
        writeRenameRecord(programFiles().errorLog, theCounters.errorCount,
                          {loggablePath(path), loggablePath(plan.newPath)});
        ++theCounters.errorCount;
    }
    if (observer) {
        observer({path, plan, renamed});
    }
    return true;
}

bool runConversion(WindowHandle dialog, std::u16string_view search, std::u16string_view replace,
                   const RenameObserver& observer) {
    const auto rule = parseRule(search, replace);
    if (!rule) {
        return false;
    }
    const ProgramFiles& files = programFiles();
    theCounters = {};
    deleteFile(files.renameLog);
    deleteFile(files.errorLog);

    theFileList.paths.clear();
    for (const std::u16string& path : argumentPaths()) {
        collectFiles(theFileList, path);
    }
    if (theFileList.paths.size() >= kMaxFiles) {
        showWarning(nullptr, kTooManyFilesMessage);
        return false;
    }

    {
        // Only the run writes its logs now, so each record can go out without a look at the file.
        const ExclusiveProfileFile renameLog(files.renameLog);
        const ExclusiveProfileFile errorLog(files.errorLog);
        for (const std::u16string& path : theFileList.paths) {
            renameOne(*rule, path, observer);
        }
        if (theCounters.successCount > 0) {
            writeRecordCount(files.renameLog, theCounters.successCount);
        }
    }
    if (theCounters.successCount > 0) {
        updateHistory(search, replace);
    }
    if (theCounters.errorCount > 0) {
        showWarning(nullptr, kErrorsMessage);
    } else if (theCounters.successCount == 0) {
        showWarning(nullptr, kNothingFoundMessage);
    }
    setLastRunButtons(dialog, theCounters);
    return theCounters.successCount > 0 && theCounters.errorCount == 0;
}

void setLastRunButtons(WindowHandle dialog, const RunCounters& counters) {
    enableControl(dialog, IDC_SHOW_LOG, counters.successCount > 0);
    enableControl(dialog, IDC_SHOW_ERRORS, counters.errorCount > 0);
    enableControl(dialog, IDC_UNDO, counters.successCount > 0);
}

}  // namespace yolt

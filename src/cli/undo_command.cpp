#include "cli/undo_command.h"

#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/front_end_dialog.h"
#include "platform/files.h"

namespace yolt::cli {

int undoCommand(Report report) {
    const ProgramFiles& files = programFiles();
    // The dialog's undo button is off exactly when there is no rename log.
    if (!fileExists(files.renameLog)) {
        writeText(Stream::Error, "yolt: nothing to undo\n");
        reportSummary(report);
        return kExitNothing;
    }
    undoLastConversion(frontEndDialog());
    const RunCounters counters = runCounters();
    // The undo's records: the new rename log holds the reversals, the error log the failures.
    for (int i = 0; i < counters.successCount; ++i) {
        const RenameRecord record = readRenameRecord(files.renameLog, i);
        reportFile(report, {record.oldPath, record.newPath, FileVerdict::Renamed});
    }
    for (int i = 0; i < counters.errorCount; ++i) {
        const RenameRecord record = readRenameRecord(files.errorLog, i);
        reportFile(report, {record.oldPath, record.newPath, FileVerdict::RenameFailed});
    }
    reportSummary(report);
    return exitStatusFor(report.tally.renamed, report.tally.failed);
}

}  // namespace yolt::cli

#include "batch/undo.h"

#include "batch/profile_store.h"
#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "platform/files.h"
#include "platform/warning.h"

namespace yolt {

void undoLastConversion(WindowHandle dialog) {
    const ProgramFiles& files = programFiles();
    const int count = readRecordCount(files.renameLog);
    deleteFile(files.errorLog);
    RunCounters& counters = runCounters();
    counters = {};

    {
        // The undo alone reads the rename log and writes its records now.
        const ExclusiveProfileFile renameLog(files.renameLog);
        const ExclusiveProfileFile scratch(files.undoScratch);
        const ExclusiveProfileFile errorLog(files.errorLog);
        for (int i = 0; i < count; ++i) {
            const RenameRecord record = readRenameRecord(files.renameLog, i);
            if (renameAndLog(record.newPath, record.oldPath, files.undoScratch,
                             counters.successCount)) {
                ++counters.successCount;
            } else {
                writeRenameRecord(files.errorLog, counters.errorCount,
                                  {record.newPath, record.oldPath});
                ++counters.errorCount;
            }
        }
        if (counters.successCount > 0) {
            writeRecordCount(files.undoScratch, counters.successCount);
        }
    }

    deleteFile(files.renameLog);
    if (counters.successCount > 0) {
        renameFile(files.undoScratch, files.renameLog);
    }
    if (counters.errorCount > 0) {
        showWarning(nullptr, kErrorsMessage);
    }
    setLastRunButtons(dialog, counters);
}

}  // namespace yolt

/*
 * Passes the path of the rename or error log to the shell, and at dialog start disables the
 * buttons whose log is missing.
 */
#include "batch/log_viewing.h"

#include "batch/program_files.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/resource.h"
#include "platform/shell.h"

namespace yolt {

void showLog(WindowHandle dialog) {
    openForUser(dialog, programFiles().renameLog);
}

void showErrors(WindowHandle dialog) {
    openForUser(dialog, programFiles().errorLog);
}

void initLogButtons(WindowHandle dialog) {
    // Undo reads the rename log, so it goes with that file.
    if (!fileExists(programFiles().renameLog)) {
        enableControl(dialog, IDC_SHOW_LOG, false);
        enableControl(dialog, IDC_UNDO, false);
    }
    if (!fileExists(programFiles().errorLog)) {
        enableControl(dialog, IDC_SHOW_ERRORS, false);
    }
}

}  // namespace yolt

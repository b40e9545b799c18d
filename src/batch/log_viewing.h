// The three buttons about the last run: open the rename log, open the error log, and their
// state when the dialog opens.
#pragma once

#include "platform/window.h"

namespace yolt {

void showLog(WindowHandle dialog);
void showErrors(WindowHandle dialog);

// Disables the log and undo buttons whose files do not exist; never enables anything (the buttons
// start enabled).
void initLogButtons(WindowHandle dialog);

}  // namespace yolt

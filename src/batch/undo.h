// Undoing the last run from the rename log. The undo's own records replace the log, so undoing
// again redoes the run.
#pragma once

#include "platform/window.h"

namespace yolt {

// Renames every file of the rename log back, in the log's order, and makes the reverse records
// the new rename log; failures go to a fresh error log and are reported.
void undoLastConversion(WindowHandle dialog);

}  // namespace yolt

// The options dialog ("オプション…" in the main dialog's system menu): which paths are targets,
// whether subfolders are walked, the names to include and to exclude, and whether the main dialog
// stays open after a run that went well. Small and modal; the main dialog's layout stays as it is.
#pragma once

#include <windows.h>

#include "settings/dialog_options.h"
#include "ui/dialog_font.h"

namespace yolt {

// Shows `options` over `owner`, in the face `font` chose for it. True for OK, `options` then
// holding what the dialog shows; false for Cancel, `options` as it was.
bool editOptions(HWND owner, const DialogFont& font, DialogOptions& options);

}  // namespace yolt

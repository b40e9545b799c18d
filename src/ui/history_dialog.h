// The window "変換の履歴…" opens from the dialog's system menu: the runs kept, the last first, each
// with its time, its two texts, how many files it renamed and whether it stands done or undone.
// Its buttons choose the run to undo back to, or to redo from; the dialog does the work.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "batch/run_history.h"
#include "ui/dialog_font.h"

namespace yolt {

struct HistoryChoice {
    int number = 0;    // of the run chosen, 1 the last
    bool back = true;  // undo runs 1…number; false: redo runs number…1
};

// Modal over `owner`, in the face `font` chose (null: the template's); nullopt when it was closed.
std::optional<HistoryChoice> chooseFromHistory(HWND owner, const DialogFont* font,
                                               const std::vector<PastRun>& runs);

}  // namespace yolt

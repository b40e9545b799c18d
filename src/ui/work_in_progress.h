// A run or an undo at work on the dialog's thread. Thousands of files take many seconds (under
// Wine, about 13 for 5000), so each report of progress shows how far it has come in the preview's
// status line and lets the thread handle the messages waiting for it: the windows go on painting.
// Meanwhile the dialog and its preview take no input, and the dialog handles none of its commands
// (DialogSession::working), so no second run or undo can start inside the first.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "ui/controls.h"
#include "ui/dialog_session.h"
#include "ui/input_held.h"

namespace yolt {

class WorkInProgress {
  public:
    WorkInProgress(HWND dialog, DialogSession& session);
    ~WorkInProgress();
    WorkInProgress(const WorkInProgress&) = delete;
    WorkInProgress& operator=(const WorkInProgress&) = delete;

    // What the request of the run or the undo is told after each file.
    std::function<void(int done, int total)> progress();

  private:
    void told(int done, int total);

    HWND dialog_;
    DialogSession& session_;
    BusyCursor busy_;
    // Taken at the first report: work that reports nothing handles no messages either.
    std::optional<InputHeld> held_;
    ULONGLONG shownAt_ = 0;
};

// Handles the messages waiting for the calling thread, then returns. A WM_QUIT is left for the
// loop that waits for it.
void handleWaitingMessages();

}  // namespace yolt

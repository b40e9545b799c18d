/*
 * Keeps the windows alive while a long run or undo holds the dialog's thread. The constructor
 * marks the session as working and the destructor clears the mark; in between, each report passes
 * through told, which holds input, updates the preview and then handles waiting messages.
 */
#include "ui/work_in_progress.h"

namespace yolt {
namespace {

// Often enough to read as moving; the status bar is not redrawn for every file.
constexpr ULONGLONG kShowEvery = 100;  // milliseconds

}  // namespace

void handleWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the WM_QUIT off the queue, so it is posted again with the same
            // exit code; otherwise the outer loop would never end.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

WorkInProgress::WorkInProgress(HWND dialog, DialogSession& session)
    : dialog_(dialog), session_(session) {
    session_.working = true;
    if (session_.preview) {
        session_.preview->workStarts();
    }
}

WorkInProgress::~WorkInProgress() {
    // Left to member destruction, the hold on input would last until after workEnds.
    held_.reset();
    session_.working = false;
    if (session_.preview) {
        session_.preview->workEnds();
    }
}

std::function<void(int, int)> WorkInProgress::progress() {
    // The function keeps `this`, so it must not be called once this object is gone.
    return [this](int done, int total) { told(done, total); };
}

void WorkInProgress::told(int done, int total) {
    // Input is held before the first message is dispatched, since a handler could otherwise act on
    // a click in the middle of the work.
    if (!held_) {
        held_.emplace(std::initializer_list<HWND>{
            dialog_, session_.preview ? session_.preview->window() : nullptr});
    }
    const ULONGLONG now = GetTickCount64();
    // The last report is shown however soon it comes. Otherwise, after one shown at 1000 ms, a
    // report at 1060 is passed over and one at 1100 is shown.
    if (session_.preview && (done == total || now - shownAt_ >= kShowEvery)) {
        shownAt_ = now;
        session_.preview->workProgress(done, total);
    }
    handleWaitingMessages();
    // Set again after each round, because the messages just handled may have changed the cursor.
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

}  // namespace yolt

// What the dialog's buttons, its candidate list and its keys do: each turns the controls into a
// request for the core and shows what the core gives back.
#pragma once

#include <windows.h>

#include "operations/report.h"
#include "ui/dialog_session.h"

namespace yolt {

// Fills the candidate list and the two combo boxes from the session's tables (loaded first).
void loadTables(HWND dialog, DialogSession& session);

// Disables the log and undo buttons whose files are not there; never enables anything (the
// buttons start enabled).
void initLogButtons(HWND dialog, const DialogSession& session);

// OK: the typed texts (or, when both are empty, the selected candidate's) are run.
// A double-click on a candidate, or its digit typed in the list: runs that slot.
// Both return true when they ran and the dialog stays open: the files are not as they were.
bool okCommand(HWND dialog, DialogSession& session);
bool runCandidate(HWND dialog, DialogSession& session, int index);

// "元に戻す": what the undo did.
operations::Report undoCommand(HWND dialog, DialogSession& session);
void showLog(HWND dialog, const DialogSession& session);
void showErrors(HWND dialog, const DialogSession& session);

// "編集", "登録", "削除": act on the selected line, if any.
void editCandidateCommand(HWND dialog, const DialogSession& session);
void registerCandidateCommand(HWND dialog, DialogSession& session);
void deleteCandidateCommand(HWND dialog, DialogSession& session);

// "履歴クリア".
void clearHistoryCommand(HWND dialog, DialogSession& session);

}  // namespace yolt

// What the dialog's buttons, its candidate list and its keys do: each turns the controls into a
// request for the core and shows what the core gives back.
#pragma once

#include <optional>

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

#include "operations/report.h"
#include "ui/dialog_session.h"

namespace yolt {

// Fills the candidate list and the two combo boxes from the session's tables (loaded first).
void loadTables(HWND dialog, DialogSession& session);

// Disables the log and undo buttons whose files are not there; never enables anything (the
// buttons start enabled).
void initLogButtons(HWND dialog, const DialogSession& session);

// After a run that leaves the dialog open, the files are not as they were: what the preview's
// status line then says ("" for nothing of its own). nullopt when nothing ran, or the dialog ends.
using AfterRun = std::optional<std::u16string>;

// OK: the typed texts (or, when both are empty, the selected candidate's) are run.
// A double-click on a candidate, or its digit typed in the list: runs that slot.
// A run that went well ends the dialog, unless the options keep it open.
AfterRun okCommand(HWND dialog, DialogSession& session);
AfterRun runCandidate(HWND dialog, DialogSession& session, int index);

// "元に戻す": what the undo did.
operations::Report undoCommand(HWND dialog, DialogSession& session);
// "変換の履歴…": the runs kept shown, and those up to the one chosen undone (or redone); nullopt
// when the window was closed. Returns the status line's note.
std::optional<std::u16string> historyCommand(HWND dialog, DialogSession& session);
void showLog(HWND dialog, const DialogSession& session);
void showErrors(HWND dialog, const DialogSession& session);

// "編集", "登録", "削除": act on the selected line, if any.
void editCandidateCommand(HWND dialog, const DialogSession& session);
void registerCandidateCommand(HWND dialog, DialogSession& session);
void deleteCandidateCommand(HWND dialog, DialogSession& session);

// "履歴クリア".
void clearHistoryCommand(HWND dialog, DialogSession& session);

// "オプション…": true when OK changed the options, which the settings file then keeps.
bool optionsCommand(HWND dialog, DialogSession& session);

// Files and folders dropped on the dialog (or its preview) become its paths, as if it had been
// started with them: true when there were any. Releases `drop`.
bool pathsDropped(HWND dialog, DialogSession& session, HDROP drop);

}  // namespace yolt

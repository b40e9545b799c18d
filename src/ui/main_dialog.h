// The main dialog: its procedure and its initialisation.
#pragma once

#include <windows.h>

#include "ui/dialog_session.h"

namespace yolt {

// Posted to the dialog by the candidate list when a digit is typed; wParam is the digit character.
inline constexpr UINT WM_RUN_CANDIDATE = WM_USER + 1;

// Runs the dialog modally on `session` (its files and paths set, its tables loaded as the dialog
// opens); returns the dialog's result: 1 after a run that succeeded, 2 for Cancel.
INT_PTR runMainDialog(HINSTANCE instance, DialogSession& session);

// Whoever creates the dialog passes the session as the creation parameter.
INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace yolt

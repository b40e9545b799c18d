// The main dialog: its procedure and its initialisation.
#pragma once

#include <windows.h>

namespace yolt {

// Posted to the dialog by the candidate list when a digit is typed; wParam is the digit character.
inline constexpr UINT WM_RUN_CANDIDATE = WM_USER + 1;

INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void initMainDialog(HWND dialog);

}  // namespace yolt

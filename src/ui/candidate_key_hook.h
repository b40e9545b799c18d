// The candidate list's digit keys: typing 0-9 in the list runs that slot.
#pragma once

#include <windows.h>

namespace yolt {

// Subclasses the list so that an ASCII digit typed in it posts WM_RUN_CANDIDATE to the main
// window instead of reaching the list (the digit neither moves the selection nor types ahead).
void hookCandidateKeys(HWND list);

LRESULT CALLBACK candidateKeyHook(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR data);

}  // namespace yolt

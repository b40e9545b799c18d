/*
 * Takes the digits out of a list box's character input and posts them to its parent, while other
 * messages go on down the subclass chain.
 */
#include "ui/candidate_key_hook.h"

#include <commctrl.h>

#include "ui/callback_guard.h"
#include "ui/main_dialog.h"

namespace yolt {

void hookCandidateKeys(HWND list) {
    SetWindowSubclass(list, candidateKeyHook, 1, 0);
}

LRESULT CALLBACK candidateKeyHook(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    return guarded(list, LRESULT{0}, [&]() -> LRESULT {
        // Compared as 16-bit units: full-width digits are not slot numbers.
        const auto digit = static_cast<WORD>(static_cast<WORD>(wParam) - L'0');
        // A character below L'0' wraps round to a large number, so one comparison checks both
        // ends: L'/' gives 0xFFFF.
        if (message == WM_CHAR && digit <= 9) {
            PostMessageW(GetParent(list), WM_RUN_CANDIDATE, wParam, 0);
            return 1;
        }
        return DefSubclassProc(list, message, wParam, lParam);
    });
}

}  // namespace yolt

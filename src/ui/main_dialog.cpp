#include "ui/main_dialog.h"

#include "batch/log_viewing.h"
#include "batch/program_files.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "settings/candidates.h"
#include "settings/history.h"
#include "ui/candidate_key_hook.h"

namespace yolt {
namespace {

void centre(HWND dialog) {
    RECT desktop;
    RECT window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(dialog, &window);
    const int x = (desktop.right - (window.right - window.left)) / 2;
    const int y = (desktop.bottom - (window.bottom - window.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void okCommand(HWND dialog) {
    std::u16string search = controlText(dialog, IDC_FIND);
    std::u16string replace = controlText(dialog, IDC_REPLACE);
    takeSelectedCandidate(dialog, search, replace);
    if (argumentPaths().empty() || (search.empty() && replace.empty())) {
        return;
    }
    if (runConversion(dialog, search, replace)) {
        EndDialog(dialog, IDOK);
    }
}

// WM_COMMAND: true for the commands the dialog handles.
bool command(HWND dialog, int id, int notification) {
    switch (id) {
        case IDOK:
            okCommand(dialog);
            return true;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return true;
        case IDC_CANDIDATES:
            if (notification == LBN_DBLCLK) {
                const int index = listSelection(dialog, IDC_CANDIDATES);
                if (index != LB_ERR) {
                    runCandidate(dialog, index);
                }
            }
            return true;
        case IDC_CLEAR_HISTORY:
            clearHistory(dialog);
            return true;
        case IDC_SHOW_LOG:
            showLog(dialog);
            return true;
        case IDC_SHOW_ERRORS:
            showErrors(dialog);
            return true;
        case IDC_UNDO:
            undoLastConversion(dialog);
            return true;
        case IDC_EDIT_CANDIDATE:
            editCandidate(dialog);
            return true;
        case IDC_REGISTER_CANDIDATE:
            registerCandidate(dialog);
            return true;
        case IDC_DELETE_CANDIDATE:
            deleteCandidate(dialog);
            return true;
        default:
            return false;
    }
}

}  // namespace

void initMainDialog(HWND dialog) {
    hookCandidateKeys(GetDlgItem(dialog, IDC_CANDIDATES));
    candidateTable() = {};
    historyTable() = {};
    loadCandidates(dialog);
    loadHistory(dialog);
    if (argumentPaths().empty()) {
        enableControl(dialog, IDOK, false);
    }
    initLogButtons(dialog);
}

INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            initMainDialog(dialog);
            setMainWindow(dialog);
            centre(dialog);
            return 0;
        case WM_COMMAND:
            return command(dialog, LOWORD(wParam), HIWORD(wParam)) ? 1 : 0;
        case WM_RUN_CANDIDATE:
            runCandidate(dialog, static_cast<int>(wParam) - '0');
            return 0;
        default:
            return 0;
    }
}

}  // namespace yolt

/*
 * Runs the main dialog as a modal box and routes its messages to the functions that act on them.
 * The caller's DialogSession is stored in the dialog's DWLP_USER slot at WM_INITDIALOG, and the
 * handlers reach the paths, options, font and preview through it. Commands that may change the
 * texts or the files notify the preview afterwards; its timers and its own messages then come back
 * through the same dialog procedure. While the session is marked as working, messages that would
 * start something else are swallowed before they are dispatched.
 */
#include "ui/main_dialog.h"

#include <shellapi.h>

#include "ui/callback_guard.h"
#include "ui/candidate_key_hook.h"
#include "ui/controls.h"
#include "ui/dialog_actions.h"
#include "ui/dialog_text.h"
#include "ui/history_dialog.h"
#include "ui/preview_text.h"
#include "ui/resource.h"
#include "ui/run_texts.h"
#include "ui/system_menu.h"

namespace yolt {
namespace {

// Dereferences the slot unchecked, so it may be called only once WM_INITDIALOG has stored the
// session there.
DialogSession& sessionOf(HWND dialog) {
    return *reinterpret_cast<DialogSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The preview, once the dialog has opened with paths; null otherwise.
LivePreview* previewOf(HWND dialog) {
    // Reads the slot itself instead of calling sessionOf, because messages such as WM_SETFONT
    // reach the procedure before WM_INITDIALOG, while the slot is still null.
    auto* session = reinterpret_cast<DialogSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return session == nullptr ? nullptr : session->preview.get();
}

void textsChanged(HWND dialog) {
    if (LivePreview* preview = previewOf(dialog)) {
        preview->textsChanged();
    }
}

void filesChanged(HWND dialog, std::u16string note = {}) {
    if (LivePreview* preview = previewOf(dialog)) {
        preview->filesChanged(std::move(note));
    }
}

// A note without a value leaves the preview alone. One with a value, even an empty text, has the
// files listed afresh.
void afterRun(HWND dialog, AfterRun note) {
    if (note) {
        filesChanged(dialog, std::move(*note));
    }
}

void centre(HWND dialog) {
    RECT desktop;
    RECT window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(dialog, &window);
    // The desktop window starts at 0,0, so its right and bottom edges are its width and height. On
    // a desktop 1920 wide, a dialog 400 wide gets x = (1920 - 400) / 2 = 760.
    const int x = (desktop.right - (window.right - window.left)) / 2;
    const int y = (desktop.bottom - (window.bottom - window.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void initMainDialog(HWND dialog, DialogSession& session) {
    hookCandidateKeys(GetDlgItem(dialog, IDC_CANDIDATES));
    loadTables(dialog, session);
    if (session.paths.empty()) {
        enableControl(dialog, IDOK, false);
    }
    initLogButtons(dialog, session);
}

// With paths, a preview beside the dialog; placed once the dialog has its place.
void openPreview(HWND dialog, DialogSession& session) {
    if (!session.paths.empty()) {
        session.preview =
            std::make_unique<LivePreview>(dialog, session.font.shown(dialog), session.files,
                                          session.paths, walkOptions(session.options));
    }
}

// The paths dropped on the dialog take the place of those it had; a dialog that had none opens
// its preview now.
void dropped(HWND dialog, DialogSession& session, HDROP drop) {
    if (!pathsDropped(dialog, session, drop)) {
        return;
    }
    if (session.preview) {
        session.preview->pathsChanged(session.paths);
    } else {
        openPreview(dialog, session);
    }
}

// The dialog's own items in its system menu; false for the system's.
bool systemCommand(HWND dialog, WPARAM command) {
    DialogSession& session = sessionOf(dialog);
    if (isSystemMenuItem(command, kOptionsMenuItem)) {
        // optionsCommand stands first in the condition so that it runs even when there is no
        // preview. Only a true result has the files walked again.
        if (optionsCommand(dialog, session) && session.preview) {
            session.preview->walkChanged(walkOptions(session.options));
        }
        // True even when nothing was changed: the item is the dialog's own, and the system has
        // nothing to do for it.
        return true;
    }
    if (isSystemMenuItem(command, kHistoryMenuItem)) {
        if (std::optional<std::u16string> note = historyCommand(dialog, session)) {
            filesChanged(dialog, std::move(*note));
        }
        return true;
    }
    return session.preview != nullptr && session.preview->systemCommand(command);
}

// While a run or an undo works, the messages it lets through start nothing: no command, no
// candidate run, no drop, no item of the system menu (Alt+F4 and the close box come as IDCANCEL).
bool ignoredWhileWorking(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_RUN_CANDIDATE:
        case WM_DROPFILES:
            return true;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of the command itself, so they are masked off. Its
            // own commands start at SC_SIZE (0xF000): SC_CLOSE, 0xF060, still passes, while the
            // items added by the dialog lie below and are held back.
            return (wParam & 0xFFF0) < SC_SIZE;
        default:
            return false;
    }
}

// WM_COMMAND: true for the commands the dialog handles. The preview follows whatever changes the
// texts OK would run, or the files.
bool command(HWND dialog, int id, int notification) {
    DialogSession& session = sessionOf(dialog);
    switch (id) {
        case IDOK:
            afterRun(dialog, okCommand(dialog, session));
            return true;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return true;
        case IDC_CANDIDATES:
            if (notification == LBN_DBLCLK) {
                const int index = listSelection(dialog, IDC_CANDIDATES);
                // A double click below the last line can come with nothing selected, and then no
                // candidate is run.
                if (index != LB_ERR) {
                    afterRun(dialog, runCandidate(dialog, session, index));
                }
            } else if (notification == LBN_SELCHANGE) {
                textsChanged(dialog);
            }
            return true;
        case IDC_FIND:
        case IDC_REPLACE:
            // At CBN_SELCHANGE the edit field may still hold the old text. The preview only starts
            // a timer here, and the texts are read when it elapses.
            if (notification == CBN_EDITCHANGE || notification == CBN_SELCHANGE) {
                textsChanged(dialog);
            }
            return false;
        case IDC_CLEAR_HISTORY:
            clearHistoryCommand(dialog, session);
            textsChanged(dialog);
            return true;
        case IDC_SHOW_LOG:
            showLog(dialog, session);
            return true;
        case IDC_SHOW_ERRORS:
            showErrors(dialog, session);
            return true;
        case IDC_UNDO:
            // The undo runs to its end before the preview is told, so the new listing sees the
            // files under their final names.
            filesChanged(dialog, undoStatus(undoCommand(dialog, session)));
            return true;
        case IDC_EDIT_CANDIDATE:
            editCandidateCommand(dialog, session);
            textsChanged(dialog);
            return true;
        case IDC_REGISTER_CANDIDATE:
            registerCandidateCommand(dialog, session);
            textsChanged(dialog);
            return true;
        case IDC_DELETE_CANDIDATE:
            deleteCandidateCommand(dialog, session);
            textsChanged(dialog);
            return true;
        default:
            return false;
    }
}

}  // namespace

// Returns only after the dialog has ended, so the session, passed by address, needs to live just
// as long as this call.
INT_PTR runMainDialog(HINSTANCE instance, DialogSession& session) {
    return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, mainDialogProc,
                           reinterpret_cast<LPARAM>(&session));
}

INT_PTR CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded(dialog, INT_PTR{0}, [&]() -> INT_PTR {
        const auto* session =
            reinterpret_cast<DialogSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (session != nullptr && session->working && ignoredWhileWorking(message, wParam)) {
            if (message == WM_DROPFILES) {
                // A drop that is turned away still owns memory, which DragFinish releases.
                DragFinish(reinterpret_cast<HDROP>(wParam));
            }
            // For these two messages a nonzero result marks them as handled, so the default dialog
            // procedure does not act on them either.
            return message == WM_COMMAND || message == WM_SYSCOMMAND ? 1 : 0;
        }
        switch (message) {
            case WM_INITDIALOG:
                // Has to come first, since the steps below fetch the session from this slot.
                SetWindowLongPtrW(dialog, DWLP_USER, lParam);
                initMainDialog(dialog, sessionOf(dialog));
                sessionOf(dialog).font.apply(dialog);
                setWindowIcon(dialog);
                centre(dialog);
                openPreview(dialog, sessionOf(dialog));
                addSystemMenuItem(dialog, kOptionsMenuItem, dialogText(Word::OptionsMenuItem));
                DragAcceptFiles(dialog, TRUE);
                addSystemMenuItem(dialog, kHistoryMenuItem, dialogText(Word::HistoryMenuItem));
                // Zero keeps the system from giving the focus to its default control.
                return 0;
            case WM_COMMAND:
                return command(dialog, LOWORD(wParam), HIWORD(wParam)) ? 1 : 0;
            case WM_RUN_CANDIDATE:
                afterRun(dialog,
                         runCandidate(dialog, sessionOf(dialog), static_cast<int>(wParam) - '0'));
                return 0;
            case WM_DROPFILES:
                dropped(dialog, sessionOf(dialog), reinterpret_cast<HDROP>(wParam));
                return 0;
            case WM_TIMER: {
                LivePreview* preview = previewOf(dialog);
                if (preview != nullptr && wParam == LivePreview::kTimer) {
                    // The texts are taken when the timer elapses, not at each change, so a burst
                    // of keystrokes leads to one plan of the final texts.
                    preview->refresh(textsForOk(dialog, sessionOf(dialog).candidates));
                } else if (preview != nullptr && wParam == LivePreview::kBusyTimer) {
                    preview->planTakesLong();
                }
                return 0;
            }
            case LivePreview::kPlanReady:
                if (LivePreview* preview = previewOf(dialog)) {
                    preview->planReady();
                }
                return 0;
            case LivePreview::kFactsRead:
                if (LivePreview* preview = previewOf(dialog)) {
                    preview->factsRead();
                }
                return 0;
            case WM_SYSCOMMAND:
                return systemCommand(dialog, wParam) ? 1 : 0;
            case WM_DESTROY:
                if (previewOf(dialog) != nullptr) {
                    // The session outlives the dialog, so the preview is destroyed here, while the
                    // window its timers belong to still exists. reset() empties the pointer before
                    // it deletes, so a message arriving meanwhile finds no preview.
                    sessionOf(dialog).preview.reset();
                }
                return 0;
            default:
                return 0;
        }
    });
}

}  // namespace yolt

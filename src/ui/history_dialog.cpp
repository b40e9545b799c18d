/*
 * Shows the kept runs in a modal list and turns a button press into a choice, which the caller
 * then carries out. chooseFromHistory keeps the state on its own stack and passes its address to
 * the dialog; WM_INITDIALOG stores that address in the window and fills the list, and later
 * messages read it from there. Undo and redo record the selected row before the dialog ends, while
 * closing leaves the choice empty.
 */
#include "ui/history_dialog.h"

#include <commctrl.h>

#include "platform/text.h"
#include "platform/wide.h"
#include "ui/callback_guard.h"
#include "ui/dialog_text.h"
#include "ui/resource.h"
#include "words/display_text.h"

namespace yolt {
namespace {

// The font and the runs are borrowed. They need to live only as long as the modal call, which
// doesn't return before the window is gone.
struct HistoryState {
    const DialogFont* font = nullptr;
    const std::vector<PastRun>* runs = nullptr;
    std::optional<HistoryChoice> choice;
};

std::u16string stateText(const PastRun& run) {
    if (run.status == RenameLog::Status::Damaged) {
        return dialogText(Word::RunDamaged);
    }
    // Damaged has words of its own and must be tested first, or it would be told as a system error
    // here. Only a run that was read goes on to be called done or undone.
    if (run.status != RenameLog::Status::Read) {
        return dialogText(Word::RunUnreadable, {toUtf8(systemErrorText(run.error))});
    }
    std::u16string text = dialogText(run.undone ? Word::RunUndone : Word::RunDone);
    if (run.undoCutShort) {
        text += u"、" + dialogText(Word::RunCutShort);
    }
    return text;
}

// The texts of one row, in the order of the columns in fill, which reads exactly six of them. A
// run without a description still gets its number, count and state, with words for the unknown
// time and two empty texts.
std::vector<std::u16string> cells(const PastRun& run) {
    const bool described = run.description.has_value();
    return {toUtf16(std::to_string(run.number)),
            described ? run.description->time : dialogText(Word::UnknownRunTime),
            described ? displayName(run.description->search) : u"",
            described ? displayName(run.description->replace) : u"",
            dialogText(Word::FileCountCell, {std::to_string(run.renamed)}),
            stateText(run)};
}

void fill(HWND list, const std::vector<PastRun>& runs) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    // These, the widths in pixels and the texts of cells go together by index; a new column needs
    // an entry in all three and a higher bound in both column loops.
    const Word columns[] = {Word::NumberColumn,  Word::TimeColumn,  Word::SearchColumn,
                            Word::ReplaceColumn, Word::CountColumn, Word::StateColumn};
    const int widths[] = {40, 130, 110, 110, 60, 110};
    for (int column = 0; column < 6; ++column) {
        std::u16string title = dialogText(columns[column]);
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT | LVCF_WIDTH;
        entry.cx = widths[column];
        // The structure's text pointer isn't const because it also serves for reading texts back;
        // an insert doesn't write through it.
        entry.pszText = const_cast<wchar_t*>(wide(title));
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&entry));
    }
    for (int row = 0; row < static_cast<int>(runs.size()); ++row) {
        std::vector<std::u16string> texts = cells(runs[static_cast<std::size_t>(row)]);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // Rows keep the order of the runs, and the choice made later relies on it to turn a row
        // into a run's number.
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(wide(texts[0]));
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // Inserting an item sets only its first column, so the others follow one by one once the
        // row exists.
        for (int column = 1; column < 6; ++column) {
            item.iSubItem = column;
            item.pszText = const_cast<wchar_t*>(wide(texts[static_cast<std::size_t>(column)]));
            SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    // The first row starts out selected, so that the buttons have a run to act on at once. The
    // mask names the bits to change.
    if (!runs.empty()) {
        LVITEMW selected{};
        selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        selected.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selected));
    }
}

void setTexts(HWND window) {
    const std::pair<int, Word> texts[] = {
        {IDC_UNDO_TO, Word::UndoToButton},
        {IDC_REDO_TO, Word::RedoToButton},
        {IDCANCEL, Word::CloseButton},
    };
    for (const auto& [control, word] : texts) {
        SetDlgItemTextW(window, control, wide(dialogText(word)));
    }
    SetWindowTextW(window, wide(dialogText(Word::HistoryTitle)));
}

INT_PTR CALLBACK historyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded(window, INT_PTR{0}, [&]() -> INT_PTR {
        // Null for messages that come before WM_INITDIALOG, such as WM_SETFONT; those go to the
        // default branch, which doesn't touch it.
        auto* state = reinterpret_cast<HistoryState*>(GetWindowLongPtrW(window, DWLP_USER));
        switch (message) {
            case WM_INITDIALOG: {
                SetWindowLongPtrW(window, DWLP_USER, lParam);
                state = reinterpret_cast<HistoryState*>(lParam);
                if (state->font != nullptr) {
                    state->font->lend(window);
                }
                setTexts(window);
                fill(GetDlgItem(window, IDC_RUNS), *state->runs);
                const bool any = !state->runs->empty();
                EnableWindow(GetDlgItem(window, IDC_UNDO_TO), any);
                EnableWindow(GetDlgItem(window, IDC_REDO_TO), any);
                return 1;
            }
            case WM_COMMAND: {
                const int control = LOWORD(wParam);
                if (control == IDC_UNDO_TO || control == IDC_REDO_TO) {
                    // Starting from -1 searches from the first row on; the answer is -1 when no
                    // row is selected.
                    const auto row = static_cast<int>(SendDlgItemMessageW(
                        window, IDC_RUNS, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
                    // A click on the empty part of the list can clear the selection; the press is
                    // then taken, but the window stays open.
                    if (row < 0) {
                        return 1;
                    }
                    // Rows count from 0 and runs from 1: the third row, row 2, is run 3.
                    state->choice = HistoryChoice{row + 1, control == IDC_UNDO_TO};
                    EndDialog(window, 1);
                    return 1;
                }
                // Esc and the close box arrive here too, as the dialog manager turns both into
                // IDCANCEL.
                if (control == IDCANCEL) {
                    EndDialog(window, 0);
                    return 1;
                }
                return 0;
            }
            default:
                return 0;
        }
    });
}

}  // namespace

std::optional<HistoryChoice> chooseFromHistory(HWND owner, const DialogFont* font,
                                               const std::vector<PastRun>& runs) {
    // The list view's class must be registered before the template is loaded, or the dialog can't
    // create the control and doesn't open.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HistoryState state{font, &runs, std::nullopt};
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_HISTORY), owner, historyProc,
                    reinterpret_cast<LPARAM>(&state));
    return state.choice;
}

}  // namespace yolt

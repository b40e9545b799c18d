/*
 * Edits a copy of the caller's options in a modal dialog. editOptions passes the address of an
 * Editing as the creation parameter; optionsProc keeps it in DWLP_USER, fills the controls from it
 * and, on OK, reads them back into it. The copy reaches the caller on IDOK alone, so Cancel, or a
 * dialog that could not be created, leaves the caller's options as they were.
 */
#include "ui/options_dialog.h"

#include "platform/text.h"
#include "platform/wide.h"
#include "ui/callback_guard.h"
#include "ui/controls.h"
#include "ui/dialog_text.h"
#include "ui/resource.h"

namespace yolt {
namespace {

// Lives on editOptions' stack, which outlasts the dialog because DialogBoxParamW returns only
// after it has closed.
struct Editing {
    const DialogFont& font;
    DialogOptions options;
};

// Read in both directions: show() checks the button of the current kind, and shown() turns the
// checked button back into a kind.
constexpr struct {
    int id;
    TargetKind targets;
} kTargetChoices[] = {{IDC_FILES_ONLY, TargetKind::Files},
                      {IDC_FILES_AND_FOLDERS, TargetKind::FilesAndFolders},
                      {IDC_FOLDERS_ONLY, TargetKind::FoldersOnly}};

constexpr struct {
    int id;
    Word word;
} kTexts[] = {{IDC_TARGETS_GROUP, Word::TargetsGroup},
              {IDC_FILES_ONLY, Word::FilesOnlyChoice},
              {IDC_FILES_AND_FOLDERS, Word::FilesAndFoldersChoice},
              {IDC_FOLDERS_ONLY, Word::FoldersOnlyChoice},
              {IDC_SUBFOLDERS, Word::SubfoldersChoice},
              {IDC_INCLUDE_LABEL, Word::IncludeLabel},
              {IDC_EXCLUDE_LABEL, Word::ExcludeLabel},
              {IDC_KEEP_OPEN, Word::KeepOpenChoice},
              {IDOK, Word::OkButton},
              {IDCANCEL, Word::CancelButton}};

// Valid only once WM_INITDIALOG has stored the pointer. Messages can arrive before that, so cases
// for them must not call this.
Editing& editingOf(HWND dialog) {
    return *reinterpret_cast<Editing*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

void check(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Over the middle of the main dialog.
void centreOver(HWND dialog, HWND owner) {
    RECT over;
    RECT window;
    GetWindowRect(owner, &over);
    GetWindowRect(dialog, &window);
    // An owner at 100 that is 400 wide and a dialog 300 wide give 100 + (400 - 300) / 2 = 150.
    const int x = over.left + ((over.right - over.left) - (window.right - window.left)) / 2;
    const int y = over.top + ((over.bottom - over.top) - (window.bottom - window.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void show(HWND dialog, const Editing& editing) {
    const std::u16string title = dialogText(Word::OptionsTitle);
    SetWindowTextW(dialog, wide(title));
    for (const auto& [id, word] : kTexts) {
        setControlText(dialog, id, dialogText(word));
    }
    editing.font.lend(dialog);
    const DialogOptions& options = editing.options;
    for (const auto& [id, targets] : kTargetChoices) {
        check(dialog, id, options.targets == targets);
    }
    check(dialog, IDC_SUBFOLDERS, options.subfolders);
    check(dialog, IDC_KEEP_OPEN, options.keepOpen);
    for (const int id : {IDC_INCLUDE, IDC_EXCLUDE}) {
        // Limits what the user can type; texts set by the program are not cut by it.
        SendDlgItemMessageW(dialog, id, EM_LIMITTEXT, kMaxTextLength, 0);
    }
    setControlText(dialog, IDC_INCLUDE, options.include);
    setControlText(dialog, IDC_EXCLUDE, options.exclude);
}

DialogOptions shown(HWND dialog) {
    DialogOptions options;
    // If no button is checked, `targets` keeps its default.
    for (const auto& [id, targets] : kTargetChoices) {
        if (checked(dialog, id)) {
            options.targets = targets;
        }
    }
    options.subfolders = checked(dialog, IDC_SUBFOLDERS);
    options.include = controlText(dialog, IDC_INCLUDE);
    options.exclude = controlText(dialog, IDC_EXCLUDE);
    options.keepOpen = checked(dialog, IDC_KEEP_OPEN);
    return options;
}

INT_PTR CALLBACK optionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded(dialog, INT_PTR{0}, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                // Has to come first: editingOf() on the next line reads this pointer.
                SetWindowLongPtrW(dialog, DWLP_USER, lParam);
                show(dialog, editingOf(dialog));
                centreOver(dialog, GetWindow(dialog, GW_OWNER));
                return 1;
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK) {
                    // Read here, while the controls still exist; after DialogBoxParamW returns
                    // they are gone.
                    editingOf(dialog).options = shown(dialog);
                    EndDialog(dialog, IDOK);
                    return 1;
                }
                if (LOWORD(wParam) == IDCANCEL) {
                    EndDialog(dialog, IDCANCEL);
                    return 1;
                }
                return 0;
            default:
                return 0;
        }
    });
}

}  // namespace

bool editOptions(HWND owner, const DialogFont& font, DialogOptions& options) {
    Editing editing{font, options};
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS),
                                           owner, optionsProc, reinterpret_cast<LPARAM>(&editing));
    if (result != IDOK) {
        return false;
    }
    options = std::move(editing.options);
    return true;
}

}  // namespace yolt

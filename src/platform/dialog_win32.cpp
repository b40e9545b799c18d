/*
 * Passes each dialog call on to the real window, finding the control by its id. List box and combo
 * box calls become messages, and those with text go through sendText. No state is kept here and
 * indexes are not checked, so the control itself decides what an index out of range does.
 */
#include <windows.h>

#include <vector>

#include "platform/dialog.h"
#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {
namespace {

HWND window(WindowHandle dialog) {
    return static_cast<HWND>(dialog);
}

LRESULT sendText(WindowHandle dialog, int id, UINT message, WPARAM wParam,
                 std::u16string_view text) {
    // A view need not end in a zero, which the control relies on. Sending returns only after the
    // control has handled the message, so a local copy lives long enough.
    const std::u16string terminated(text);
    return SendDlgItemMessageW(window(dialog), id, message, wParam,
                               reinterpret_cast<LPARAM>(wide(terminated)));
}

}  // namespace

void enableControl(WindowHandle dialog, int id, bool enabled) {
    EnableWindow(GetDlgItem(window(dialog), id), enabled ? TRUE : FALSE);
}

bool isControlEnabled(WindowHandle dialog, int id) {
    return IsWindowEnabled(GetDlgItem(window(dialog), id)) != 0;
}

std::u16string controlText(WindowHandle dialog, int id) {
    // One unit more than the longest text leaves room for the ending zero, which the returned
    // length does not count.
    std::vector<wchar_t> buffer(kMaxTextLength + 1, L'\0');
    const UINT length =
        GetDlgItemTextW(window(dialog), id, buffer.data(), static_cast<int>(buffer.size()));
    return fromWide(buffer.data(), length);
}

void setControlText(WindowHandle dialog, int id, std::u16string_view text) {
    const std::u16string terminated(text);
    SetDlgItemTextW(window(dialog), id, wide(terminated));
}

void addListLine(WindowHandle dialog, int id, std::u16string_view text) {
    sendText(dialog, id, LB_ADDSTRING, 0, text);
}

void insertListLine(WindowHandle dialog, int id, int index, std::u16string_view text) {
    // An index of -1 makes the list box add the line at the end.
    sendText(dialog, id, LB_INSERTSTRING, static_cast<WPARAM>(index), text);
}

void deleteListLine(WindowHandle dialog, int id, int index) {
    SendDlgItemMessageW(window(dialog), id, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

int listSelection(WindowHandle dialog, int id) {
    // With nothing selected the list box answers LB_ERR, which is -1, so the result needs no
    // translation.
    return static_cast<int>(SendDlgItemMessageW(window(dialog), id, LB_GETCURSEL, 0, 0));
}

void setListSelection(WindowHandle dialog, int id, int index) {
    SendDlgItemMessageW(window(dialog), id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void addComboItem(WindowHandle dialog, int id, std::u16string_view text) {
    sendText(dialog, id, CB_ADDSTRING, 0, text);
}

void resetCombo(WindowHandle dialog, int id) {
    SendDlgItemMessageW(window(dialog), id, CB_RESETCONTENT, 0, 0);
}

void selectComboItem(WindowHandle dialog, int id, int index) {
    SendDlgItemMessageW(window(dialog), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void limitComboText(WindowHandle dialog, int id, int limit) {
    SendDlgItemMessageW(window(dialog), id, CB_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}

void postDialogMessage(WindowHandle dialog, unsigned message, std::uintptr_t wParam) {
    // Posting only queues the message: this returns before the dialog has handled it.
    PostMessageW(window(dialog), message, static_cast<WPARAM>(wParam), 0);
}

void endDialog(WindowHandle dialog, int result) {
    // The dialog goes away only after its procedure returns, so the caller's code still runs on.
    EndDialog(window(dialog), result);
}

}  // namespace yolt

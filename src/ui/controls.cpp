/*
 * Reads and changes a dialog's controls through their standard messages, each control named by its
 * dialog and id. Texts arrive as views that need not end in a null, so they are copied into a
 * terminated string first; the calls return only when the control has handled the message, so the
 * copy may be local. Nothing is kept between calls except the cursor that BusyCursor puts back.
 */
#include "ui/controls.h"

#include <vector>

#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {
namespace {

LRESULT sendText(HWND dialog, int id, UINT message, WPARAM wParam, std::u16string_view text) {
    const std::u16string terminated(text);
    return SendDlgItemMessageW(dialog, id, message, wParam,
                               reinterpret_cast<LPARAM>(wide(terminated)));
}

}  // namespace

void enableControl(HWND dialog, int id, bool enabled) {
    const HWND control = GetDlgItem(dialog, id);
    // Done while the control is still enabled: a disabled window that kept the focus would leave
    // the keyboard without effect.
    if (!enabled && GetFocus() == control) {
        SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    }
    EnableWindow(control, enabled ? TRUE : FALSE);
}

// SetCursor returns the cursor it replaces, which the destructor needs.
BusyCursor::BusyCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}

BusyCursor::~BusyCursor() {
    SetCursor(previous_);
}

void setWindowIcon(HWND window) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto load = [&](int width, int height) {
        // Shared: the system frees it with the module.
        return reinterpret_cast<LPARAM>(
            LoadImageW(instance, L"ICON", IMAGE_ICON, width, height, LR_SHARED));
    };
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 load(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
}

std::u16string controlText(HWND dialog, int id) {
    // One unit more than the longest text, for the terminator; the returned length does not count
    // it.
    std::vector<wchar_t> buffer(kMaxTextLength + 1, L'\0');
    const UINT length = GetDlgItemTextW(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
    return fromWide(buffer.data(), length);
}

void setControlText(HWND dialog, int id, std::u16string_view text) {
    const std::u16string terminated(text);
    SetDlgItemTextW(dialog, id, wide(terminated));
}

void addListLine(HWND dialog, int id, std::u16string_view text) {
    sendText(dialog, id, LB_ADDSTRING, 0, text);
}

// A list box has no message to change a line's text, so the line is deleted and a new one inserted
// at the same index, which keeps the later lines in place. Deleting the selected line drops the
// selection, so it is set last.
void replaceListLine(HWND dialog, int id, int index, std::u16string_view text) {
    SendDlgItemMessageW(dialog, id, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    sendText(dialog, id, LB_INSERTSTRING, static_cast<WPARAM>(index), text);
    setListSelection(dialog, id, index);
}

int listSelection(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageW(dialog, id, LB_GETCURSEL, 0, 0));
}

void setListSelection(HWND dialog, int id, int index) {
    SendDlgItemMessageW(dialog, id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void addComboItem(HWND dialog, int id, std::u16string_view text) {
    sendText(dialog, id, CB_ADDSTRING, 0, text);
}

void resetCombo(HWND dialog, int id) {
    SendDlgItemMessageW(dialog, id, CB_RESETCONTENT, 0, 0);
}

void selectComboItem(HWND dialog, int id, int index) {
    SendDlgItemMessageW(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void limitComboText(HWND dialog, int id, int limit) {
    SendDlgItemMessageW(dialog, id, CB_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}

}  // namespace yolt

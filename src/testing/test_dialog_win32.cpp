/*
 * Builds a real window with a child control for each row of a table, and reads the controls back
 * through Windows calls and messages. The platform's dialog functions act on the same window, so a
 * test sees what they did to actual controls. List boxes and combo boxes answer to different
 * messages, so lines() and selection() ask isList() first which set to send.
 */
#include <windows.h>

#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/wide.h"
#include "testing/test_dialog.h"

namespace yolt {
namespace {

// The parent lacks WS_VISIBLE, so its children stay off the screen although they have that style.
HWND createDialogWindow() {
    const HWND dialog = CreateWindowExW(0, L"STATIC", L"test", WS_POPUP, 0, 0, 100, 100, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    struct Child {
        const wchar_t* className;
        int id;
        DWORD style;
    };
    const Child children[] = {
        {L"LISTBOX", IDC_CANDIDATES, LBS_NOTIFY},
        {L"COMBOBOX", IDC_FIND, CBS_DROPDOWN | CBS_AUTOHSCROLL},
        {L"COMBOBOX", IDC_REPLACE, CBS_DROPDOWN | CBS_AUTOHSCROLL},
        {L"BUTTON", IDOK, BS_DEFPUSHBUTTON},
        {L"BUTTON", IDCANCEL, BS_PUSHBUTTON},
        {L"BUTTON", IDC_CLEAR_HISTORY, BS_PUSHBUTTON},
        {L"BUTTON", IDC_SHOW_LOG, BS_PUSHBUTTON},
        {L"BUTTON", IDC_SHOW_ERRORS, BS_PUSHBUTTON},
        {L"BUTTON", IDC_UNDO, BS_PUSHBUTTON},
        {L"BUTTON", IDC_EDIT_CANDIDATE, BS_PUSHBUTTON},
        {L"BUTTON", IDC_REGISTER_CANDIDATE, BS_PUSHBUTTON},
        {L"BUTTON", IDC_DELETE_CANDIDATE, BS_PUSHBUTTON},
    };
    for (const Child& child : children) {
        CreateWindowExW(0, child.className, L"", WS_CHILD | WS_VISIBLE | child.style, 0, 0, 50, 50,
                        dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)),
                        GetModuleHandleW(nullptr), nullptr);
    }
    return dialog;
}

}  // namespace

TestDialog::TestDialog()
    : handle_(createDialogWindow(),
              [](void* window) { DestroyWindow(static_cast<HWND>(window)); }) {}

bool TestDialog::enabled(int id) const {
    return isControlEnabled(handle(), id);
}

namespace {
bool isList(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    // Windows returns the class name as it was registered, not as spelled on creation, and this
    // comparison minds letter case.
    return std::wstring(name) == L"ListBox";
}
}  // namespace

std::vector<std::u16string> TestDialog::lines(int id) const {
    const HWND control = GetDlgItem(static_cast<HWND>(handle()), id);
    const bool list = isList(control);
    const auto count = SendMessageW(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    std::vector<std::u16string> lines;
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        const auto length = SendMessageW(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, i, 0);
        // The length leaves out the terminating null, which the control writes too: a line of 3
        // characters needs 4. c_str() then cuts the text at that null.
        std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(control, list ? LB_GETTEXT : CB_GETLBTEXT, i,
                     reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(fromWide(line.c_str()));
    }
    return lines;
}

// With nothing selected both messages return -1 (LB_ERR and CB_ERR), which is passed on as it is.
int TestDialog::selection(int id) const {
    const HWND control = GetDlgItem(static_cast<HWND>(handle()), id);
    return static_cast<int>(
        SendMessageW(control, isList(control) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

std::u16string TestDialog::text(int id) const {
    const HWND control = GetDlgItem(static_cast<HWND>(handle()), id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    return fromWide(text.c_str());
}

void TestDialog::setText(int id, std::u16string_view text) {
    setControlText(handle(), id, text);
}

}  // namespace yolt

// The dialog as the template makes it, read back from the running dialog.
#include <windows.h>
#include <winver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "platform/wide.h"
#include "store/program_files.h"
#include "testing/temp_folder.h"
#include "ui/dialog_font.h"
#include "ui/dialog_harness.h"
#include "ui/resource.h"

namespace yolt {
namespace {

// One row of the expected layout. The test walks the rows and the dialog's children in step, so
// the order of the rows matters as much as what they hold.
struct ExpectedControl {
    int id;
    std::u16string className;
    DWORD style;  // bits that must be set
    std::u16string text;
    RECT position;  // dialog units, as left, top, width, height
};

std::u16string windowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return fromWide(text);
}

std::u16string className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return fromWide(name);
}

// Takes the children in their window order, which is the order of the template and of the Tab key,
// and holds each against its row of the table. A control that is missing, added or moved shows up
// as a mismatch of ids from that place on.
TEST(DialogTemplate, HasEveryControlInOrderWithItsClassStyleTextAndPlace) {
    constexpr DWORD tab = WS_TABSTOP | WS_CHILD | WS_VISIBLE;
    // The dialog manager may draw a control's border as a sunken client edge instead.
    constexpr DWORD border = WS_BORDER;
    const std::vector<ExpectedControl> expected = {
        {IDC_CANDIDATE_GROUP, u"Button", BS_GROUPBOX, u" 変換候補 ", {5, 5, 225, 125}},
        {IDC_CANDIDATES,
         u"ListBox",
         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | border | tab,
         u"",
         {10, 20, 215, 83}},
        {IDC_FIND_GROUP, u"Button", BS_GROUPBOX, u" 検索する文字列 ", {5, 140, 110, 30}},
        {IDC_FIND, u"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | tab, u"", {10, 153, 100, 200}},
        {IDC_REPLACE_GROUP, u"Button", BS_GROUPBOX, u" 置換後の文字列 ", {120, 140, 110, 30}},
        {IDC_REPLACE, u"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | tab, u"", {125, 153, 100, 200}},
        {IDC_CLEAR_HISTORY, u"Button", BS_PUSHBUTTON | tab, u"履歴クリア", {175, 176, 50, 12}},
        {IDC_EDIT_CANDIDATE, u"Button", BS_PUSHBUTTON | tab, u"編集", {65, 110, 50, 12}},
        {IDC_REGISTER_CANDIDATE, u"Button", BS_PUSHBUTTON | tab, u"登録", {120, 110, 50, 12}},
        {IDC_DELETE_CANDIDATE, u"Button", BS_PUSHBUTTON | tab, u"削除", {175, 110, 50, 12}},
        {IDC_LAST_RUN_GROUP, u"Button", BS_GROUPBOX, u" 直前の変換結果 ", {5, 195, 225, 35}},
        {IDC_SHOW_LOG, u"Button", BS_PUSHBUTTON | tab, u"変換記録", {40, 210, 50, 12}},
        {IDC_SHOW_ERRORS, u"Button", BS_PUSHBUTTON | tab, u"エラー記録", {95, 210, 50, 12}},
        {IDC_UNDO, u"Button", BS_PUSHBUTTON | tab, u"元に戻す", {150, 210, 50, 12}},
        {IDOK, u"Button", BS_DEFPUSHBUTTON | tab, u"OK", {120, 240, 50, 12}},
        {IDCANCEL, u"Button", BS_PUSHBUTTON | tab, u"キャンセル", {175, 240, 50, 12}},
    };
    TempFolder folder;
    DialogHarness dialog(deriveProgramFiles(folder.path(u"yolt.exe")));
    HWND child = GetWindow(dialog.window(), GW_CHILD);
    for (const ExpectedControl& control : expected) {
        // This one ends the test when it fails, since the checks below mean nothing without a
        // window; the others only record a failure and go on to the next control.
        ASSERT_NE(child, nullptr) << control.id;
        EXPECT_EQ(GetDlgCtrlID(child), control.id);
        EXPECT_EQ(className(child), control.className) << control.id;
        auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // Puts the border bit back where the client edge stands in for it; otherwise the list box,
        // whose row asks for the bit, would fail.
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
            style |= border;
        }
        // Further bits may be set; only those of the row are required. BS_PUSHBUTTON is 0 and so
        // asks for nothing here, which is why the kind of a button is compared by itself below.
        EXPECT_EQ(style & control.style, control.style) << control.id;
        EXPECT_EQ(style & (WS_VSCROLL | WS_HSCROLL), 0u) << control.id;
        if (control.className == u"ListBox") {
            // A sorted list or combo box would place added lines by their text, not in the order
            // they were added.
            EXPECT_EQ(style & LBS_SORT & ~LBS_NOTIFY, 0u);
        } else if (control.className == u"ComboBox") {
            EXPECT_EQ(style & CBS_SORT, 0u);
        } else {
            EXPECT_EQ(windowText(child), control.text) << control.id;
            const DWORD kind = style & BS_TYPEMASK;
            EXPECT_EQ(kind, control.style & BS_TYPEMASK) << control.id;
            // Every button must be reachable with Tab, and no group box may be.
            EXPECT_EQ((style & WS_TABSTOP) != 0, kind != BS_GROUPBOX) << control.id;
        }
        // Position and size convert separately, as the dialog manager converts them.
        RECT pixels = control.position;
        // MapDialogRect scales all four fields alike, so the width and height held in right and
        // bottom come out as sizes. With a base unit 6 pixels wide, left 5 becomes 7.5, rounded to
        // 8, and width 225 becomes 338, which ends at 346; converting the right edge 230 instead
        // would give 345.
        MapDialogRect(dialog.window(), &pixels);
        RECT actual;
        GetWindowRect(child, &actual);
        // From screen coordinates to those of the dialog's client area, which the template uses.
        // The rectangle passes as two points, its top left and bottom right corners.
        MapWindowPoints(nullptr, dialog.window(), reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(actual.left, pixels.left) << control.id;
        EXPECT_EQ(actual.top, pixels.top) << control.id;
        EXPECT_EQ(actual.right - actual.left, pixels.right) << control.id;
        if (control.className != u"ComboBox") {  // a drop-down shows only its edit field's height
            EXPECT_EQ(actual.bottom - actual.top, pixels.bottom) << control.id;
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // The last row must have been the last child.
    EXPECT_EQ(child, nullptr) << "more controls than expected";
}

TEST(DialogTemplate, IsAFixedCaptionedPopupOfTheGivenSizeAndFont) {
    TempFolder folder;
    DialogHarness dialog(deriveProgramFiles(folder.path(u"yolt.exe")));
    // The gaps in the title are ideographic spaces, U+3000, so plain spaces in the resource would
    // fail here.
    EXPECT_EQ(windowText(dialog.window()), u"Yolt\u3000ファイル名変換\u30001.40");
    const auto style = static_cast<DWORD>(GetWindowLongW(dialog.window(), GWL_STYLE));
    constexpr DWORD required = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    EXPECT_EQ(style & required, required);
    // Without a thick frame the user can't resize the window, so the fixed places of the controls
    // hold.
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL),
              0u);
    // The template's size is that of the client area, without caption and frame. The lowest
    // buttons end at 240 + 12 = 252 of its 255 units, and the groups at 5 + 225 = 230 of its 235.
    RECT size = {0, 0, 235, 255};
    MapDialogRect(dialog.window(), &size);
    RECT client;
    GetClientRect(dialog.window(), &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
}

// Wherever a face holds Japanese, the labels are in one: the template's own face when it does, at
// its size, or another a pixel taller. Every control is in it, and the ten candidate lines still
// fit their list.
TEST(DialogTemplate, ShowsItsTextInAFaceThatHoldsJapanese) {
    TempFolder folder;
    DialogHarness dialog(deriveProgramFiles(folder.path(u"yolt.exe")));
    // The OK button's font stands for the whole dialog; the loop at the end checks that each child
    // has the same one.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog.control(IDOK), WM_GETFONT, 0, 0));
    LOGFONTW shown = {};
    ASSERT_NE(GetObjectW(font, sizeof shown, &shown), 0);
    const std::vector<std::u16string> faces = japaneseFaces();
    // The expected face is worked out from the faces of the machine that runs the test, so the
    // test holds with or without Tahoma or any Japanese face. With no face to choose, the
    // template's own stays.
    EXPECT_EQ(fromWide(shown.lfFaceName), dialogFace(u"Tahoma", faces).value_or(u"Tahoma"));
    if (!faces.empty()) {
        EXPECT_NE(std::find(faces.begin(), faces.end(), fromWide(shown.lfFaceName)), faces.end());
    }
    const HDC screen = GetDC(nullptr);
    // The height of 9 points in pixels: at 96 dots per inch, 9 * 96 / 72 = 12, so -12. A negative
    // height measures the characters without the leading above them, so one less, -13, is a pixel
    // taller.
    const int templateHeight = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(shown.lfHeight,
              fromWide(shown.lfFaceName) == u"Tahoma" ? templateHeight : templateHeight - 1);
    RECT list;
    GetClientRect(dialog.control(IDC_CANDIDATES), &list);
    // The list box has LBS_NOINTEGRALHEIGHT and so keeps its height whatever the font; lines that
    // grew too tall would leave the tenth cut off.
    EXPECT_LE(10 * SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETITEMHEIGHT, 0, 0),
              list.bottom);
    for (HWND child = GetWindow(dialog.window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // Compares the handles, not the faces: all children must share the one font object.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), font)
            << GetDlgCtrlID(child);
    }
}

// The first four rows put the expected face behind another, so that taking simply the first would
// fail. They show Tahoma before the rest, MS UI Gothic before Meiryo UI and the IPA faces,
// IPAPGothic before IPAGothic, and IPAGothic before a face with no rank. Only when no face is
// known, as in the fifth, does the first one win; an empty list gives nullopt.
TEST(DialogTemplate, TakesTheTemplatesFaceOrElseAJapaneseSystemsOrElseAny) {
    const struct {
        std::vector<std::u16string> available;
        std::optional<std::u16string> chosen;
    } cases[] = {
        {{u"IPAGothic", u"Tahoma", u"MS UI Gothic"}, u"Tahoma"},
        {{u"IPAGothic", u"IPAPGothic", u"Meiryo UI", u"MS UI Gothic"}, u"MS UI Gothic"},
        {{u"IPAGothic", u"IPAPGothic"}, u"IPAPGothic"},
        {{u"Some Mincho", u"IPAGothic"}, u"IPAGothic"},
        {{u"Some Mincho", u"Other"}, u"Some Mincho"},
        {{}, std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(dialogFace(u"Tahoma", test.available), test.chosen)
            << toUtf8(test.chosen.value_or(u"none"));
    }
}

// The template's own style, as the resource holds it (a DLGTEMPLATEEX: version, signature, help id,
// extended style, then the style).
TEST(DialogTemplate, IsStyledAsAPopupWithCaptionAndSystemMenuAndNothingMore) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_MAIN), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(words, nullptr);
    // The second word of an extended template is 0xFFFF. A plain DLGTEMPLATE starts with its style
    // instead, and the offset used below would be wrong for it.
    EXPECT_EQ(words[1], 0xFFFF);  // an extended template
    DWORD style = 0;
    // The style starts at byte 12, after two words and two double words (2 + 2 + 4 + 4), which
    // makes six words. Copying avoids reading a DWORD through a pointer to WORD.
    std::memcpy(&style, words + 6, sizeof style);
    // Compared whole, unlike the style of the running window above, so that one more bit in the
    // template fails too.
    EXPECT_EQ(style,
              static_cast<DWORD>(DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
}

TEST(DialogTemplate, CarriesTheIconAndTheVersionInformation) {
    const HMODULE module = GetModuleHandleW(nullptr);
    EXPECT_NE(FindResourceW(module, L"ICON", MAKEINTRESOURCEW(14)), nullptr);  // RT_GROUP_ICON
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    DWORD ignored = 0;
    // The size is 0 when the file has no version information, and the empty buffer then ends the
    // test before it is read.
    std::vector<char> info(GetFileVersionInfoSizeW(path, &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // VerQueryValueW hands back pointers into the buffer, here and below, so info must outlive
    // them.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high word is the major version and the low word the minor: 1 and 4, with both words of
    // the lower half 0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010004u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    wchar_t* text = nullptr;
    // The block is named by its language and code page in hexadecimal: 0409 is U.S. English, and
    // 04E4 is code page 1252.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904E4\\FileDescription",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(fromWide(text), u"Yolt ファイル名変換");
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904E4\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(fromWide(text), u"1.40 (w32)");
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // A language and a code page, one word each: 0x0411 is Japanese, and 0x04B0 is 1200, Unicode.
    // The string block has a name of its own, so its texts must be asked for by that name and not
    // by one built from this pair.
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 0x04B0);
}

}  // namespace
}  // namespace yolt

// The live preview beside the real dialog: its window, its rows and status line as the texts
// change, and its menu item.
#include "ui/live_preview.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "platform/wide.h"
#include "settings/preview_settings.h"
#include "testing/temp_folder.h"
#include "ui/dialog_harness.h"
#include "ui/resource.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

constexpr std::u16string_view kPreviewTitle = u"変換プレビュー";
constexpr std::u16string_view kNoTextsStatus =
    u"文字列を入力すると、変換後の名前がここに表示されます";
constexpr std::u16string_view kErrorsMessage = u"エラーがありました　";

// One row as the list shows it: old name, new name, reason, folder.
using Row = std::vector<std::u16string>;

class LivePreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write(u"files/abc1.txt");
        folder.write(u"files/abc2.txt");
        folder.write(u"files/X1.txt");
        folder.write(u"files/other.txt");
        folder.write(u"files/sub/abc3.txt");
    }

    std::vector<std::u16string> withFiles() const { return {folder.path(u"files")}; }

    // The preview window the dialog's thread made, shown or not; null when there is none.
    static HWND preview(const DialogHarness& dialog) {
        HWND found = nullptr;
        EnumThreadWindows(GetWindowThreadProcessId(dialog.window(), nullptr), findPreview,
                          reinterpret_cast<LPARAM>(&found));
        return found;
    }

    static BOOL CALLBACK findPreview(HWND window, LPARAM found) {
        wchar_t title[64] = {};
        GetWindowTextW(window, title, 64);
        if (fromWide(title) != kPreviewTitle) {
            return TRUE;
        }
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static HWND list(HWND window) { return FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr); }

    // Asked with the buffer's size: the dialog's thread may set a longer text between asking its
    // length and asking for it, and SB_GETTEXTW would write past a buffer made to the first.
    static std::u16string status(HWND window) {
        const HWND bar = FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr);
        wchar_t text[512] = {};
        SendMessageW(bar, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
        return fromWide(text);
    }

    // The rows in the order the list shows them.
    static std::vector<Row> rows(HWND window) {
        const HWND view = list(window);
        const auto count = static_cast<int>(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
        std::vector<Row> rows;
        for (int item = 0; item < count; ++item) {
            Row row;
            for (int column = 0; column < 4; ++column) {
                wchar_t text[300] = {};
                LVITEMW cell{};
                cell.iSubItem = column;
                cell.pszText = text;
                cell.cchTextMax = 300;
                SendMessageW(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                             reinterpret_cast<LPARAM>(&cell));
                row.push_back(fromWide(text));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static std::vector<Row> sortedRows(HWND window) {
        std::vector<Row> sorted = rows(window);
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    // Waits until the status line says `expected`; true when it came to.
    static bool statusBecomes(HWND window, std::u16string_view expected) {
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (status(window) == expected) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        ADD_FAILURE() << "the status line stayed \"" << toUtf8(status(window)) << "\", not \""
                      << toUtf8(expected) << "\"";
        return false;
    }

    // Waits until the rows, in any order, are `expected`; true when they came to.
    static bool rowsBecome(HWND window, std::vector<Row> expected) {
        std::sort(expected.begin(), expected.end());
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (sortedRows(window) == expected) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        ADD_FAILURE() << "the rows stayed " << sortedRows(window).size() << " other rows";
        return false;
    }

    // Characters typed into a combo box's edit field, one message each, as the keyboard sends them.
    static void type(DialogHarness& dialog, int id, std::u16string_view text) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(dialog.control(id), &info);
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(info.hwndItem));
        SendMessageW(info.hwndItem, EM_SETSEL, end, static_cast<LPARAM>(end));
        for (const char16_t unit : text) {
            SendMessageW(info.hwndItem, WM_CHAR, unit, 1);
        }
    }

    // The texts replaced as a whole, as selecting the field and typing over it does.
    static void retype(DialogHarness& dialog, int id, std::u16string_view text) {
        dialog.setText(id, u"");
        dialog.command(id, CBN_EDITCHANGE);
        type(dialog, id, text);
    }

    static HWND activeWindow(const DialogHarness& dialog) {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog.window(), nullptr), &thread);
        return thread.hwndActive;
    }

    static UINT menuState(const DialogHarness& dialog) {
        return GetMenuState(GetSystemMenu(dialog.window(), FALSE), LivePreview::kMenuItem,
                            MF_BYCOMMAND);
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

constexpr std::u16string_view kThreeTargets = u"変換 2 件　エラー 1 件　対象外 2 件";

TEST_F(LivePreviewTest, OpensBesideTheDialogOwnedByItWithoutTakingTheFocus) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), dialog.window());
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));

    EXPECT_EQ(activeWindow(dialog), dialog.window());
    EXPECT_EQ(dialog.focus(), dialog.control(IDC_CANDIDATES));
    // In the dialog's font, which holds Japanese.
    const LRESULT font = SendMessageW(dialog.control(IDOK), WM_GETFONT, 0, 0);
    EXPECT_EQ(SendMessageW(list(window), WM_GETFONT, 0, 0), font);
    EXPECT_EQ(
        SendMessageW(FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr), WM_GETFONT, 0, 0),
        font);

    RECT beside;
    RECT owner;
    GetWindowRect(window, &beside);
    GetWindowRect(dialog.window(), &owner);
    EXPECT_TRUE(beside.left >= owner.right || beside.top >= owner.bottom);
    EXPECT_EQ(beside.top, owner.top);
    // The dialog keeps its place in the middle of the screen.
    EXPECT_EQ(owner.left, (GetSystemMetrics(SM_CXSCREEN) - (owner.right - owner.left)) / 2);
}

TEST_F(LivePreviewTest, ListsEachTargetWithItsNewNameAndWhyItWouldFail) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));
    type(dialog, IDC_FIND, u"abc");
    type(dialog, IDC_REPLACE, u"X");
    ASSERT_TRUE(statusBecomes(window, kThreeTargets));
    const std::u16string sub = u"files" + std::u16string(1, kPathSeparator) + u"sub";
    EXPECT_EQ(sortedRows(window),
              (std::vector<Row>{{u"abc1.txt", u"X1.txt", u"同名のファイルがあります", u"files"},
                                {u"abc2.txt", u"X2.txt", u"", u"files"},
                                {u"abc3.txt", u"X3.txt", u"", sub}}));
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/X1.txt", u"files/abc1.txt", u"files/abc2.txt",
                                           u"files/other.txt", u"files/sub/abc3.txt"}));
}

// OK then renames exactly as the preview showed.
TEST_F(LivePreviewTest, OkRenamesAsShown) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));
    type(dialog, IDC_FIND, u"abc");
    type(dialog, IDC_REPLACE, u"X");
    ASSERT_TRUE(statusBecomes(window, kThreeTargets));
    const std::vector<Row> shown = rows(window);
    dialog.command(IDOK);
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    for (const Row& row : shown) {
        const std::u16string place = row[3] + u"/";
        EXPECT_TRUE(folder.exists(place + row[1])) << toUtf8(row[1]);
        EXPECT_EQ(folder.exists(place + row[0]), !row[2].empty()) << toUtf8(row[0]);
    }
}

TEST_F(LivePreviewTest, FollowsTheTextsFromTheHistoryTheCandidatesAndTheKeyboard) {
    folder.write(u"yolt.ini",
                 "[0]\r\nfnd=\"abc\"\r\nrep=\"X\"\r\n[fnd]\r\nn=2\r\n00=\"other\"\r\n01=\"sub\"\r\n"
                 "[rep]\r\nn=1\r\n00=\"O\"\r\n");
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    // The newest texts of the history stand ready.
    ASSERT_TRUE(statusBecomes(window, u"変換 1 件　エラー 0 件　対象外 4 件"));
    EXPECT_EQ(rows(window), (std::vector<Row>{{u"other.txt", u"O.txt", u"", u"files"}}));

    SendMessageW(dialog.control(IDC_FIND), CB_SETCURSEL, 1, 0);
    dialog.command(IDC_FIND, CBN_SELCHANGE);
    ASSERT_TRUE(statusBecomes(window, u"対象のファイルが見つかりません（対象外 5 件）"));

    dialog.command(IDC_EDIT_CANDIDATE);  // line 0: abc -> X
    ASSERT_TRUE(statusBecomes(window, kThreeTargets));

    type(dialog, IDC_REPLACE, u"D");
    ASSERT_TRUE(statusBecomes(window, u"変換 3 件　エラー 0 件　対象外 2 件"));
    for (const Row& row : rows(window)) {
        EXPECT_TRUE(row[1].starts_with(u"XD")) << toUtf8(row[1]);
    }

    // With both texts empty, OK would run the selected candidate.
    retype(dialog, IDC_FIND, u"");
    retype(dialog, IDC_REPLACE, u"");
    ASSERT_TRUE(statusBecomes(window, u"変換候補 0：" + std::u16string(kThreeTargets)));
    SendMessageW(dialog.control(IDC_CANDIDATES), LB_SETCURSEL, 3, 0);
    dialog.command(IDC_CANDIDATES, LBN_SELCHANGE);
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));
    EXPECT_TRUE(rows(window).empty());
    EXPECT_TRUE(warnings.texts().empty());
}

TEST_F(LivePreviewTest, ShowsARuleMessageInItsStatusLineNotInAMessageBox) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));
    type(dialog, IDC_FIND, u"abc");
    ASSERT_TRUE(statusBecomes(window, u"変換 3 件　エラー 0 件　対象外 2 件"));
    type(dialog, IDC_REPLACE, u"a/b");
    ASSERT_TRUE(statusBecomes(window,
                              u"ファイル名に使用できない文字が含まれています"
                              u"（置換後の文字列「a/b」に、ファイル名に使えない「/」があります）"));
    EXPECT_TRUE(rows(window).empty());
    retype(dialog, IDC_FIND, u"\\0");
    retype(dialog, IDC_REPLACE, u"x");
    ASSERT_TRUE(statusBecomes(window,
                              u"文字列フォーマットが不正です"
                              u"（検索する文字列「\\0」の位置が 0 です。位置は 1 から数えます）"));
    EXPECT_TRUE(warnings.warnings().empty());
}

// After an undo the status line says what it did and what the button does next, until the texts
// change; the rows show the files as they are.
TEST_F(LivePreviewTest, ListsTheFilesAfreshAfterARunThatStaysOpenAndAfterAnUndo) {
    folder.write(u"files/b.txt");
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(statusBecomes(window, kNoTextsStatus));
    type(dialog, IDC_FIND, u"abc");
    type(dialog, IDC_REPLACE, u"b");  // abc1.txt -> b1.txt, …
    ASSERT_TRUE(statusBecomes(window, u"変換 3 件　エラー 0 件　対象外 3 件"));
    folder.write(u"files/b2.txt");  // the run meets a file the preview did not list
    dialog.command(IDOK);
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    // abc2.txt is left; the others now are b1.txt and b3.txt, and no target.
    ASSERT_TRUE(statusBecomes(window, u"変換 0 件　エラー 1 件　対象外 6 件"));

    dialog.command(IDC_UNDO);
    ASSERT_TRUE(statusBecomes(window, u"元に戻しました 2 件。もう一度押すとやり直します"));
    const std::u16string sub = u"files" + std::u16string(1, kPathSeparator) + u"sub";
    ASSERT_TRUE(rowsBecome(window, {{u"abc1.txt", u"b1.txt", u"", u"files"},
                                    {u"abc2.txt", u"b2.txt", u"同名のファイルがあります", u"files"},
                                    {u"abc3.txt", u"b3.txt", u"", sub}}));
    dialog.command(IDC_UNDO);
    ASSERT_TRUE(statusBecomes(window, u"やり直しました 2 件。もう一度押すと元に戻します"));
    EXPECT_EQ(dialog.text(IDC_UNDO), u"元に戻す");
    type(dialog, IDC_REPLACE, u"c");
    ASSERT_TRUE(statusBecomes(window, u"変換 1 件　エラー 0 件　対象外 6 件"));
}

// The run's and the undo's messages have no owner: the dialog and its preview take no input while
// one is shown, so it can be neither left behind nor stacked.
TEST_F(LivePreviewTest, TheDialogAndThePreviewTakeNoInputWhileARunOrAnUndoTellsSomething) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    std::vector<std::pair<bool, bool>> enabled;  // the dialog's and the preview's, at each message
    const WarningSink previous = setWarningSink([&](const Warning&) {
        enabled.emplace_back(IsWindowEnabled(dialog.window()) != 0, IsWindowEnabled(window) != 0);
    });
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);  // abc1.txt is in the way of X1.txt
    std::filesystem::remove(nativePath(folder.path(u"files/X2.txt")));
    dialog.command(IDC_UNDO);  // X2.txt is gone
    setWarningSink(previous);
    EXPECT_EQ(enabled, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}}));
    EXPECT_TRUE(dialog.enabled(IDOK));
    EXPECT_TRUE(IsWindowEnabled(dialog.window()));
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_FALSE(dialog.ended(0ms));
}

TEST_F(LivePreviewTest, TheSystemMenuShowsAndHidesItAndTheSettingsFileKeepsTheChoice) {
    {
        DialogHarness dialog(files, withFiles());
        const HWND window = preview(dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(menuState(dialog) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
        SendMessageW(dialog.window(), WM_SYSCOMMAND, LivePreview::kMenuItem, 0);
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_EQ(menuState(dialog) & MF_CHECKED, 0u);
        EXPECT_FALSE(loadPreviewShown(files.settings));
    }
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(menuState(dialog) & MF_CHECKED, 0u);
    type(dialog, IDC_FIND, u"abc");
    type(dialog, IDC_REPLACE, u"X");
    SendMessageW(dialog.window(), WM_SYSCOMMAND, LivePreview::kMenuItem, 0);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(menuState(dialog) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_TRUE(loadPreviewShown(files.settings));
    EXPECT_EQ(activeWindow(dialog), dialog.window());
    ASSERT_TRUE(statusBecomes(window, kThreeTargets));
}

TEST_F(LivePreviewTest, ItsCloseBoxHidesItAndUnchecksTheMenuItem) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(menuState(dialog) & MF_CHECKED, 0u);
    EXPECT_FALSE(loadPreviewShown(files.settings));
    EXPECT_FALSE(dialog.ended(0ms));
}

TEST_F(LivePreviewTest, ClosesWithTheDialog) {
    DialogHarness dialog(files, withFiles());
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    dialog.command(IDCANCEL);
    ASSERT_TRUE(dialog.ended());
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(LivePreviewTest, ThereIsNoneWithoutPaths) {
    DialogHarness dialog(files);
    EXPECT_EQ(preview(dialog), nullptr);
    EXPECT_EQ(menuState(dialog), static_cast<UINT>(-1));
}

}  // namespace
}  // namespace yolt

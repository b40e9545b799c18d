/*
 * Checks the history window against real renames in a temporary folder, with the outcome read from
 * the disk. The fixture renames one file three times; the test then opens the window from the main
 * dialog, undoes all three runs, redoes them and undoes the last again. The dialog works on
 * another thread, so each posted message is followed by polling until its effect shows, and each
 * step needs the one before it to be finished.
 */
#include "ui/history_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "operations/renaming.h"
#include "platform/text.h"
#include "platform/wide.h"
#include "testing/temp_folder.h"
#include "ui/dialog_harness.h"
#include "ui/resource.h"
#include "ui/system_menu.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

// Waits, however busy the machine, until `done` holds: at most half a minute.
template <typename Condition>
bool becomes(Condition done) {
    // A steady clock, so that a change of the system time can't shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

std::u16string cell(HWND list, int row, int column) {
    wchar_t text[300] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 300;
    // The list writes the text into the local buffer, cut to 299 characters and a terminator.
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return fromWide(text);
}

class HistoryWindow : public ::testing::Test {
  protected:
    // Takes the file from abc1.txt to X1.txt, Y1.txt and Z1.txt. Each run must rename exactly one
    // file, or the history wouldn't hold the three runs the test counts on.
    void SetUp() override {
        folder.write(u"files/abc1.txt");
        for (const auto& [search, replace] :
             {std::pair{u"abc", u"X"}, std::pair{u"X", u"Y"}, std::pair{u"Y", u"Z"}}) {
            ASSERT_EQ(operations::run({.search = search,
                                       .replace = replace,
                                       .paths = {folder.path(u"files")},
                                       .files = files})
                          .result.renamed,
                      1);
        }
    }

    // Opens it from the system menu and waits until it is there.
    static HWND open(const DialogHarness& dialog) {
        // Posted, because the window is modal: a sent command would return only after it had
        // closed, and the test could never get to it.
        PostMessageW(dialog.window(), WM_SYSCOMMAND, kHistoryMenuItem, 0);
        HWND window = nullptr;
        becomes([&] {
            window = FindWindowW(L"#32770", wide(std::u16string(u"変換の履歴")));
            return window != nullptr && IsWindowVisible(window);
        });
        return window;
    }

    TempFolder folder;
    // Derived from the folder, which must therefore be declared before it.
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

TEST_F(HistoryWindow, ListsTheRunsAndUndoesBackToTheOneChosenThenRedoes) {
    DialogHarness dialog(files, {folder.path(u"files")});
    HWND window = open(dialog);
    ASSERT_NE(window, nullptr);
    const HWND list = GetDlgItem(window, IDC_RUNS);
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
    // The last run, Y to Z, comes first, and the oldest, abc to X, is in row 2.
    EXPECT_EQ(cell(list, 0, 0), u"1");
    EXPECT_EQ(cell(list, 0, 2), u"Y");
    EXPECT_EQ(cell(list, 0, 3), u"Z");
    EXPECT_EQ(cell(list, 2, 2), u"abc");
    EXPECT_EQ(cell(list, 2, 4), u"1 件");
    EXPECT_EQ(cell(list, 2, 5), u"実行済み");

    // The third run chosen, and undone back to it.
    LVITEMW selected{};
    selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    // The row is the message's parameter: 2 is run 3, so the undo goes Z, Y, X and back to abc.
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&selected));
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_UNDO_TO, BN_CLICKED), 0);
    ASSERT_TRUE(becomes([&] { return folder.exists(u"files/abc1.txt"); }));
    // The first window must be gone before the next is opened, since open finds it by its title
    // and could take the old one.
    ASSERT_TRUE(becomes([&] { return !IsWindow(window); }));

    // Again: the runs stand undone, and the redo takes the file to its last name.
    window = open(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(cell(GetDlgItem(window, IDC_RUNS), 0, 5), u"元に戻し済み");
    // The list is filled anew with its first row selected, so the oldest run has to be chosen
    // again for the redo to start from it.
    SendMessageW(GetDlgItem(window, IDC_RUNS), LVM_SETITEMSTATE, 2,
                 reinterpret_cast<LPARAM>(&selected));
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_REDO_TO, BN_CLICKED), 0);
    ASSERT_TRUE(becomes([&] { return folder.exists(u"files/Z1.txt"); }));
    // The dialog's own buttons keep their meaning: 元に戻す turns the last run round.
    ASSERT_TRUE(becomes([&] { return !IsWindow(window); }));
    // Undoes a single run, so the file goes from Z1.txt to Y1.txt and no further.
    dialog.command(IDC_UNDO);
    EXPECT_TRUE(becomes([&] { return folder.exists(u"files/Y1.txt"); }));
    EXPECT_TRUE(warnings.warnings().empty());
}

}  // namespace
}  // namespace yolt

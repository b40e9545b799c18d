// The dialog's options as the user meets them: the options dialog, the preview that follows them,
// a run that keeps the dialog open, paths dropped on it, and a run's progress.
#include "ui/options_dialog.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "operations/tables.h"
#include "platform/text.h"
#include "platform/wide.h"
#include "settings/dialog_options.h"
#include "testing/temp_folder.h"
#include "ui/dialog_harness.h"
#include "ui/file_operations.h"
#include "ui/main_dialog.h"
#include "ui/preview_probe.h"
#include "ui/resource.h"
#include "ui/system_menu.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

constexpr std::u16string_view kOptionsTitle = u"オプション";

// Stops at the first visible window with the options title, FALSE ending the enumeration. The
// dialog sets its title while it is still being initialised, so waiting until it is visible makes
// sure that its controls are filled.
BOOL CALLBACK findOptions(HWND window, LPARAM found) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (fromWide(title) != kOptionsTitle || !IsWindowVisible(window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Puts a function of the test's in place of the run (or the undo) while it lives.
class CallsReplaced {
  public:
    // Each setter returns the function it replaces. These are kept and put back by the destructor,
    // so a test that ends early does not leave its own lambdas, and the references in them,
    // behind.
    explicit CallsReplaced(RunCall run, UndoCall undo = {})
        : run_(setRunCall(std::move(run))), undo_(setUndoCall(std::move(undo))) {}
    ~CallsReplaced() {
        setRunCall(std::move(run_));
        setUndoCall(std::move(undo_));
    }
    // A copy would put the kept functions back a second time.
    CallsReplaced(const CallsReplaced&) = delete;
    CallsReplaced& operator=(const CallsReplaced&) = delete;

  private:
    RunCall run_;
    UndoCall undo_;
};

class DialogOptionsUi : public ::testing::Test {
  protected:
    // Opens the options dialog from the system menu, as the user does; null if it did not open.
    static HWND openOptions(const DialogHarness& dialog) {
        // Posted, not sent: the options dialog runs its own message loop inside the handling of
        // this command, so a sent message would not return until that dialog had closed.
        PostMessageW(dialog.window(), WM_SYSCOMMAND, kOptionsMenuItem, 0);
        HWND found = nullptr;
        // At most 3000 waits of 10 ms, about 30 seconds, for a slow machine; normally the loop
        // ends much sooner.
        for (int attempt = 0; attempt < 3000 && found == nullptr; ++attempt) {
            std::this_thread::sleep_for(10ms);
            // A modal dialog belongs to the thread that opened it, so the windows of the main
            // dialog's thread are enough.
            EnumThreadWindows(GetWindowThreadProcessId(dialog.window(), nullptr), findOptions,
                              reinterpret_cast<LPARAM>(&found));
        }
        return found;
    }

    // Presses OK or Cancel and waits until the options dialog has gone.
    static bool close(HWND options, int button) {
        // EndDialog only marks the dialog as finished; the window is destroyed after its procedure
        // has returned. The loop below therefore waits for the handle to become invalid.
        SendMessageW(options, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (!IsWindow(options)) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // Waits until the preview's status line ends in `end`; true when it came to.
    static bool statusComesToEndWith(HWND window, std::u16string_view end) {
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (status(window).ends_with(end)) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        // Tells the last text seen, since a bare false would not show how far the preview got.
        ADD_FAILURE() << "the status line stayed \"" << toUtf8(status(window)) << '"';
        return false;
    }

    static std::u16string text(HWND window, int id) {
        // Holds 299 characters and the terminator; a longer text would be cut.
        wchar_t buffer[300] = {};
        const UINT length = GetDlgItemTextW(window, id, buffer, 300);
        return fromWide(buffer, length);
    }

    static bool checked(HWND window, int id) {
        return IsDlgButtonChecked(window, id) == BST_CHECKED;
    }

    // What the options dialog shows, read as the options it would keep.
    static DialogOptions shown(HWND options) {
        // The default stands for "files only", so just the two other buttons have to be asked.
        DialogOptions read;
        if (checked(options, IDC_FILES_AND_FOLDERS)) {
            read.targets = TargetKind::FilesAndFolders;
        } else if (checked(options, IDC_FOLDERS_ONLY)) {
            read.targets = TargetKind::FoldersOnly;
        }
        read.subfolders = checked(options, IDC_SUBFOLDERS);
        read.include = text(options, IDC_INCLUDE);
        read.exclude = text(options, IDC_EXCLUDE);
        read.keepOpen = checked(options, IDC_KEEP_OPEN);
        return read;
    }

    // Files dropped on `window` as Explorer drops them.
    static void drop(HWND window, const std::vector<std::u16string>& paths) {
        // The list a drop carries: a null after every path and one more at the end. The paths "a"
        // and "b" become "a", null, "b", null, null.
        std::u16string names;
        for (const std::u16string& path : paths) {
            names += path;
            names += u'\0';
        }
        names += u'\0';
        // In bytes: a single path of 3 characters gives 3 + 1 + 1 = 5 characters, 10 bytes after
        // the header.
        const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(char16_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
        // The offset of the names from the start of the structure, which they follow directly.
        // `fWide` marks them as UTF-16.
        files->pFiles = sizeof(DROPFILES);
        files->fWide = TRUE;
        std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), names.data(),
                    names.size() * sizeof(char16_t));
        GlobalUnlock(memory);
        // Sent, so the drop has been handled when this returns. The memory is not freed here
        // because, by the rules of WM_DROPFILES, it belongs to the window that receives it.
        SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    }

    // Call this before the dialog is made: it takes its options from the settings as it opens and
    // does not see a later change in the file.
    void storeOptions(const DialogOptions& options) {
        ASSERT_TRUE(saveDialogOptions(files.settings, options));
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

TEST_F(DialogOptionsUi, TheMenuItemStandsBesideThePreviewsAndOpensTheOptionsInTheDialogsFont) {
    folder.write(u"files/a.txt");
    DialogHarness dialog(files, {folder.path(u"files")});
    // FALSE asks for the window's own copy of the menu, with the items the dialog added; TRUE
    // would reset it to the system's default.
    const HMENU menu = GetSystemMenu(dialog.window(), FALSE);
    int previewAt = -1;
    int optionsAt = -1;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT id = GetMenuItemID(menu, position);
        // Both positions start at -1 and change only at a match, so an item that is not in the
        // menu fails the checks below.
        previewAt = id == kPreviewMenuItem ? position : previewAt;
        optionsAt = id == kOptionsMenuItem ? position : optionsAt;
    }
    ASSERT_GE(previewAt, 0);
    EXPECT_EQ(optionsAt, previewAt + 1);
    wchar_t item[64] = {};
    GetMenuStringW(menu, kOptionsMenuItem, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(fromWide(item), u"オプション…");

    const HWND options = openOptions(dialog);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(GetWindow(options, GW_OWNER), dialog.window());
    // The owner is disabled while the options are open, and must be enabled again once they close.
    EXPECT_FALSE(IsWindowEnabled(dialog.window()));
    EXPECT_EQ(text(options, IDC_SUBFOLDERS), u"サブフォルダーの中も変換する");
    EXPECT_EQ(text(options, IDC_KEEP_OPEN), u"変換後もダイアログを閉じない");
    // The same font handle, not just a similar font: the options dialog borrows the main dialog's.
    EXPECT_EQ(SendMessageW(GetDlgItem(options, IDOK), WM_GETFONT, 0, 0),
              SendMessageW(dialog.control(IDOK), WM_GETFONT, 0, 0));
    // Everything off, as a settings file without options says.
    EXPECT_EQ(shown(options), DialogOptions{});
    ASSERT_TRUE(close(options, IDCANCEL));
    EXPECT_TRUE(IsWindowEnabled(dialog.window()));
}

// Without paths there is no preview, but the options are there for the paths dropped later.
TEST_F(DialogOptionsUi, TheOptionsAreThereWithoutPathsToo) {
    DialogHarness dialog(files);
    // GetMenuState gives -1 for an item the menu does not have.
    EXPECT_NE(GetMenuState(GetSystemMenu(dialog.window(), FALSE), kOptionsMenuItem, MF_BYCOMMAND),
              static_cast<UINT>(-1));
    const HWND options = openOptions(dialog);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(close(options, IDCANCEL));
}

TEST_F(DialogOptionsUi, OkKeepsWhatItShowsAcrossRestartsAndThePreviewFollowsAtOnce) {
    folder.write(u"files/abc.txt");
    folder.write(u"files/sub/abc.txt");
    const DialogOptions chosen{.targets = TargetKind::FilesAndFolders,
                               .subfolders = false,
                               .include = u"*.jpg; *.png",
                               .exclude = u".git;node_modules",
                               .keepOpen = true};
    {
        DialogHarness dialog(files, {folder.path(u"files")});
        const HWND window = preview(dialog);
        ASSERT_NE(window, nullptr);
        dialog.setText(IDC_FIND, u"abc");
        dialog.setText(IDC_REPLACE, u"X");
        // Setting a text from the program does not raise the notification that typing does, so the
        // test sends it to make the preview look at the texts again.
        dialog.command(IDC_FIND, CBN_EDITCHANGE);
        // Both files named "abc.txt" count, the one in "sub" included; the folder itself appears
        // in none of the three numbers.
        ASSERT_TRUE(statusBecomes(window, u"変換 2 件　エラー 0 件　対象外 0 件"));

        const HWND options = openOptions(dialog);
        ASSERT_NE(options, nullptr);
        // Clears the buttons from the first id to the last and checks the one named, as a click
        // would.
        CheckRadioButton(options, IDC_FILES_ONLY, IDC_FOLDERS_ONLY, IDC_FILES_AND_FOLDERS);
        CheckDlgButton(options, IDC_SUBFOLDERS, BST_UNCHECKED);
        SetDlgItemTextW(options, IDC_INCLUDE, L"*.jpg; *.png");
        SetDlgItemTextW(options, IDC_EXCLUDE, L".git;node_modules");
        CheckDlgButton(options, IDC_KEEP_OPEN, BST_CHECKED);
        ASSERT_TRUE(close(options, IDOK));
        // Read from disk while the main dialog is still open: OK saves the options at once,
        // without waiting for a run.
        EXPECT_EQ(operations::loadTables(files).options, chosen);
        // Just the end is compared. It names what differs from a plain run: folders are targets
        // and subfolders are left out.
        EXPECT_TRUE(statusComesToEndWith(window, u"　フォルダーも対象　サブフォルダーは対象外"));
    }
    // A new dialog on the same files stands in for a restart of the program.
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND options = openOptions(dialog);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(shown(options), chosen);
    ASSERT_TRUE(close(options, IDCANCEL));
}

TEST_F(DialogOptionsUi, CancelChangesNothing) {
    folder.write(u"files/abc.txt");
    // Holds a history entry and no options. The file is compared byte for byte later, so Cancel
    // may not even save the defaults.
    folder.write(u"yolt.ini", "[0]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n");
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND options = openOptions(dialog);
    ASSERT_NE(options, nullptr);
    CheckRadioButton(options, IDC_FILES_ONLY, IDC_FOLDERS_ONLY, IDC_FOLDERS_ONLY);
    CheckDlgButton(options, IDC_KEEP_OPEN, BST_CHECKED);
    ASSERT_TRUE(close(options, IDCANCEL));
    EXPECT_EQ(folder.read(u"yolt.ini"), "[0]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n");

    // The run that follows is the one without options: it ends the dialog.
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    // Had the cancelled "keep open" been taken over, the dialog would still be there.
    EXPECT_TRUE(dialog.ended());
}

// The stored options go into the run's request; while it works, its progress shows in the
// preview, the windows go on painting, and nothing the user does starts a second run or an undo.
TEST_F(DialogOptionsUi, ARunTakesTheOptionsShowsItsProgressAndStartsNothingElseMeanwhile) {
    folder.write(u"files/abc1.txt");
    folder.write(u"files/abc2.txt");
    folder.write(u"yolt.ini", "[0]\r\nfnd=\"abc\"\r\nrep=\"Y\"\r\n");
    // Every option differs from its default, so one that did not reach the request would show.
    storeOptions({.targets = TargetKind::FoldersOnly,
                  .subfolders = false,
                  .include = u"*.jpg; *.png",
                  .exclude = u".git",
                  .keepOpen = true});
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    std::vector<RunRequest> runs;
    int undos = 0;
    std::vector<std::u16string> told;
    bool heldMeanwhile = false;
    bool painted = false;
    const CallsReplaced calls(
        [&](const RunRequest& request) {
            runs.push_back(request);
            // Only the first run is staged. A second one would go straight through, but has been
            // counted by then, and the check for a single run would fail.
            if (runs.size() > 1 || !request.progress) {
                return operations::run(request);
            }
            // What the user does meanwhile waits in the queue until progress is told.
            PostMessageW(dialog.window(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            PostMessageW(dialog.window(), WM_COMMAND, MAKEWPARAM(IDC_UNDO, BN_CLICKED), 0);
            PostMessageW(dialog.window(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            PostMessageW(dialog.window(), WM_RUN_CANDIDATE, '0', 0);
            // Leaves the preview with something to paint. If no update region remains after
            // progress has been told, the window was painted in the meantime.
            InvalidateRect(window, nullptr, TRUE);
            request.progress(1, 2);
            told.push_back(status(window));
            painted = GetUpdateRect(window, nullptr, FALSE) == FALSE;
            // Both windows are disabled during the run, so clicks and keys reach neither.
            heldMeanwhile = !IsWindowEnabled(dialog.window()) && !IsWindowEnabled(window);
            request.progress(2, 2);
            told.push_back(status(window));
            return operations::run(request);
        },
        [&](const UndoRequest&) {
            ++undos;
            return operations::Report{};
        });
    storeOptions({});  // the dialog runs with the options it opened with, or was last given
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    ASSERT_EQ(runs.size(), 1u);
    const WalkOptions& walk = runs[0].walk;
    EXPECT_EQ(walk.targets, TargetKind::FoldersOnly);
    // Without subfolders the walk stops at depth 1, the entries directly in the folder given.
    EXPECT_EQ(walk.depth, 1);
    // The text is split at the semicolon and the space after it dropped: "*.jpg; *.png" gives two
    // patterns.
    EXPECT_EQ(walk.include, (std::vector<std::u16string>{u"*.jpg", u"*.png"}));
    EXPECT_EQ(walk.exclude, (std::vector<std::u16string>{u".git"}));
    EXPECT_EQ(told, (std::vector<std::u16string>{u"変換中 1 / 2", u"変換中 2 / 2"}));
    EXPECT_TRUE(painted);
    EXPECT_TRUE(heldMeanwhile);
    // The Undo posted during the run was discarded, not kept for later; the check below asks the
    // same of Cancel.
    EXPECT_EQ(undos, 0);
    EXPECT_FALSE(dialog.ended(300ms)) << "a Cancel made while the run worked ended the dialog";
    EXPECT_TRUE(IsWindowEnabled(dialog.window()));
    EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(DialogOptionsUi, AnUndoShowsItsProgress) {
    folder.write(u"files/abc.txt");
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    std::u16string told;
    const CallsReplaced calls({}, [&](const UndoRequest& request) {
        if (request.progress) {
            // The test makes up these numbers, since there is no log and so nothing to undo. They
            // show how progress is written: 4999 without a separator.
            request.progress(7, 4999);
            told = status(window);
        }
        return operations::undo(request);
    });
    dialog.command(IDC_UNDO);
    EXPECT_EQ(told, u"変換中 7 / 4999");
}

// Kept open, the dialog is ready for a second rule on the same files at once.
TEST_F(DialogOptionsUi, KeptOpenTheDialogListsAfreshRefillsTheHistoryAndSaysWhatTheRunDid) {
    folder.write(u"files/abc1.txt");
    folder.write(u"files/abc2.txt");
    folder.write(u"files/other.txt");
    storeOptions({.keepOpen = true});
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/X1.txt"));
    EXPECT_TRUE(warnings.texts().empty());
    // "other.txt" does not contain "abc", so it is the one counted as no target.
    ASSERT_TRUE(statusBecomes(window, u"変換しました 2 件　対象外 1 件"));
    // The list is filled again without reopening the dialog: one entry after the first run, two
    // after the second.
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 1);
    EXPECT_TRUE(dialog.enabled(IDC_UNDO));

    dialog.setText(IDC_FIND, u"X");
    dialog.setText(IDC_REPLACE, u"Y");
    dialog.command(IDC_FIND, CBN_EDITCHANGE);
    // The rows start from the new names, which shows that the folder was listed again after the
    // run. "other.txt" has no row.
    ASSERT_TRUE(rowsBecome(
        window, {{u"X1.txt", u"Y1.txt", u"", u"files"}, {u"X2.txt", u"Y2.txt", u"", u"files"}}));
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/Y1.txt"));
    EXPECT_TRUE(folder.exists(u"files/Y2.txt"));
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 2);
}

// Dropped files and folders become the paths, as if the dialog had been started with them.
TEST_F(DialogOptionsUi, PathsDroppedOnTheDialogOrItsPreviewReplaceItsPaths) {
    folder.write(u"first/abc1.txt");
    folder.write(u"second/abc2.txt");
    folder.write(u"second/abc3.txt");
    // Opened without paths, so OK is disabled until the first drop supplies some.
    DialogHarness dialog(files);
    ASSERT_FALSE(dialog.enabled(IDOK));
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    drop(dialog.window(), {folder.path(u"first")});
    EXPECT_TRUE(dialog.enabled(IDOK));
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(rowsBecome(window, {{u"abc1.txt", u"X1.txt", u"", u"first"}}));

    // The second drop goes to the preview and replaces the first path instead of adding to it; the
    // window stays the same and lists the two new files.
    drop(window, {folder.path(u"second/abc2.txt"), folder.path(u"second/abc3.txt")});
    EXPECT_EQ(preview(dialog), window);
    ASSERT_TRUE(rowsBecome(window, {{u"abc2.txt", u"X2.txt", u"", u"second"},
                                    {u"abc3.txt", u"X3.txt", u"", u"second"}}));
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    // Still under its old name, although it matches the search: its folder was no longer among the
    // paths when OK was pressed.
    EXPECT_TRUE(folder.exists(u"first/abc1.txt"));
    EXPECT_TRUE(folder.exists(u"second/X2.txt"));
    EXPECT_TRUE(folder.exists(u"second/X3.txt"));
}

}  // namespace
}  // namespace yolt

// The dialog's options on real files: the preview and the run agree on what they take, and a real
// run's progress shows in the preview.
#include <gtest/gtest.h>

#include "batch/rename_log.h"
#include "operations/renaming.h"
#include "settings/dialog_options.h"
#include "store/profile_store.h"
#include "testing/temp_folder.h"
#include "ui/dialog_harness.h"
#include "ui/file_operations.h"
#include "ui/preview_probe.h"
#include "ui/resource.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

class OptionsRun : public ::testing::Test {
  protected:
    void storeOptions(const DialogOptions& options) {
        ASSERT_TRUE(saveDialogOptions(files.settings, options));
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

// Only the pictures, and nothing under .git: the preview counts what the patterns left out, and
// the run renames what the preview listed.
TEST_F(OptionsRun, ThePatternsNarrowThePreviewAndTheRunAlike) {
    for (const char16_t* name :
         {u"files/abc1.jpg", u"files/abc2.txt", u"files/sub/abc3.JPG", u"files/.git/abc4.jpg"}) {
        folder.write(name);
    }
    storeOptions({.include = u"*.jpg", .exclude = u".git"});
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDC_FIND, CBN_EDITCHANGE);
    ASSERT_TRUE(rowsBecome(window, {{u"abc1.jpg", u"X1.jpg", u"", u"files"},
                                    {u"abc3.JPG", u"X3.JPG", u"", u"files\\sub"}}));
    EXPECT_TRUE(statusBecomes(window, u"変換 2 件　エラー 0 件　対象外 0 件　除外 2 件"));
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/.git/abc4.jpg", u"files/X1.jpg",
                                                           u"files/abc2.txt", u"files/sub/X3.JPG",
                                                           u"yolt.ini", u"yolt.log.ini"}));
}

// Folders too, and the dialog kept open: the folders are renamed after what they hold (the given
// folder, which the rule does not fit, is no target), and the undo puts everything back.
TEST_F(OptionsRun, FoldersAreRenamedTooAndTheUndoPutsThemBack) {
    folder.write(u"files/abc1/abc2.txt");
    storeOptions({.targets = TargetKind::FilesAndFolders, .keepOpen = true});
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/X1/X2.txt"));
    EXPECT_TRUE(statusBecomes(window, u"変換しました 2 件　対象外 1 件　フォルダーも対象"));
    dialog.command(IDC_UNDO);
    EXPECT_TRUE(folder.exists(u"files/abc1/abc2.txt"));
    EXPECT_TRUE(warnings.texts().empty());
}

// Each file done is told to the preview; the last count is the whole.
TEST_F(OptionsRun, ARealRunCountsItsProgressInThePreview) {
    for (int i = 0; i < 30; ++i) {
        folder.write(u"files/abc" + decimalName(i));
    }
    DialogHarness dialog(files, {folder.path(u"files")});
    const HWND window = preview(dialog);
    ASSERT_NE(window, nullptr);
    std::vector<std::u16string> told;
    const RunCall previous = setRunCall([&](const RunRequest& request) {
        RunRequest observed = request;
        observed.progress = [&](int done, int total) {
            request.progress(done, total);
            told.push_back(status(window));
        };
        return operations::run(observed);
    });
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    setRunCall(previous);
    ASSERT_TRUE(dialog.ended());
    ASSERT_EQ(told.size(), 30u);
    EXPECT_EQ(told.front(), u"変換中 1 / 30");
    EXPECT_EQ(told.back(), u"変換中 30 / 30");
}

}  // namespace
}  // namespace yolt

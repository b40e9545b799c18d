/*
 * Drives the real main dialog through DialogHarness against files in a temporary folder and checks
 * what a user would notice: enabled buttons, messages, the dialog's result, and the files and logs
 * left on disk. A test first writes the files it needs, because the dialog loads its tables as it
 * opens, then sets texts, sends commands and looks at the outcome. Warnings go to a sink instead
 * of message boxes, which would wait for somebody to press OK. Tests that install a sink of their
 * own put the earlier one back before they check anything.
 */
#include "ui/main_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "batch/file_list.h"
#include "batch/rename_log.h"
#include "operations/renaming.h"
#include "operations/tables.h"
#include "platform/file_lock.h"
#include "platform/text.h"
#include "store/profile_store.h"
#include "store/program_files.h"
#include "testing/temp_folder.h"
#include "ui/callback_guard.h"
#include "ui/controls.h"
#include "ui/dialog_harness.h"
#include "ui/resource.h"
#include "ui/shell_open.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

// Ends in a full-width space, as do the other messages expected here. The texts are compared
// exactly, so the space has to stay.
constexpr std::u16string_view kErrorsMessage = u"エラーがありました　";

class MainDialog : public ::testing::Test {
  protected:
    // Two files renamed "abc" -> "x" through OK in a dialog of their own, which then closes.
    void renameTwoFilesThroughTheDialog() {
        folder.write(u"files/abc1.txt");
        folder.write(u"files/abc2.txt");
        DialogHarness dialog(files, {folder.path(u"files")});
        dialog.setText(IDC_FIND, u"abc");
        dialog.setText(IDC_REPLACE, u"x");
        dialog.command(IDOK);
        // A failed ASSERT returns from this helper and not from the test, so callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(dialog.ended());
    }

    // Declared before `files`, whose paths are derived from it: members are initialised in the
    // order of their declaration.
    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

TEST_F(MainDialog, WithoutPathsOrLogsOnlyTheMaintenanceButtonsAreEnabled) {
    DialogHarness dialog(files);
    EXPECT_FALSE(dialog.enabled(IDOK));
    EXPECT_FALSE(dialog.enabled(IDC_SHOW_LOG));
    EXPECT_FALSE(dialog.enabled(IDC_SHOW_ERRORS));
    EXPECT_FALSE(dialog.enabled(IDC_UNDO));
    EXPECT_TRUE(dialog.enabled(IDCANCEL));
    EXPECT_TRUE(dialog.enabled(IDC_CLEAR_HISTORY));
}

TEST_F(MainDialog, WithPathsAndLogsEverythingStartsEnabled) {
    // A rename log without a single record and an empty error log are enough: the buttons ask for
    // the files here, not for anything in them.
    folder.write(u"yolt.log.ini", "[n]\r\nn=0\r\n");
    folder.write(u"yolt.err.ini", "");
    DialogHarness dialog(files, {folder.path(u"files")});
    for (const int id : {IDOK, IDC_SHOW_LOG, IDC_SHOW_ERRORS, IDC_UNDO}) {
        EXPECT_TRUE(dialog.enabled(id)) << id;
    }
}

TEST_F(MainDialog, OkRenamesWithTheTypedTextsAndEndsWithOne) {
    folder.write(u"files/abc1.txt");
    // The file one level down is renamed too: with no options stored, a run goes into subfolders.
    folder.write(u"files/sub/abc2.txt");
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"名前");
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_TRUE(folder.exists(u"files/名前1.txt"));
    EXPECT_TRUE(folder.exists(u"files/sub/名前2.txt"));
    EXPECT_EQ(readRenameLog(files.renameLog).records.size(), 2u);
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(MainDialog, ARunWithErrorsStaysOpenWithItsTexts) {
    // The pattern takes out the first character, so "ab.txt" and "cb.txt" both aim at "b.txt" and
    // cannot both have it. That gives the run its error.
    folder.write(u"files/ab.txt");
    folder.write(u"files/cb.txt");
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"\\1-1");  // both files become "b.txt"
    dialog.setText(IDC_REPLACE, u"");
    dialog.command(IDOK);
    // That something does not happen can only be seen by waiting a while, so the dialog gets 300
    // ms in which it could end.
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_EQ(dialog.text(IDC_FIND), u"\\1-1");
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    EXPECT_TRUE(dialog.enabled(IDC_SHOW_ERRORS));
    EXPECT_TRUE(dialog.enabled(IDC_UNDO));
}

TEST_F(MainDialog, OkWithBothTextsEmptyDoesNothing) {
    folder.write(u"files/abc.txt");
    DialogHarness dialog(files, {folder.path(u"files")});
    // No text has been set, so search and replacement are both empty. OK is then neither a run nor
    // an error: no rename, no message, and the dialog stays.
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(MainDialog, ARuleMessageIsOwnedByTheDialog) {
    DialogHarness dialog(files, {folder.path(u"files")});
    // This search is refused with a message of its own. No file has been written under the path,
    // so the message does not depend on finding one.
    dialog.setText(IDC_FIND, u"\\0");
    dialog.command(IDOK);
    ASSERT_EQ(warnings.warnings().size(), 1u);
    EXPECT_EQ(warnings.warnings()[0].owner, dialog.window());
    EXPECT_EQ(warnings.warnings()[0].caption, files.basePath);
}

// Numbering in the dialog, and the message for a pattern that is none.
TEST_F(MainDialog, NumbersFilesAndSaysWhenAPatternIsNoRegularExpression) {
    // "b.txt" is created first and still gets the second number below: numbers follow the names,
    // not the order of creation.
    folder.write(u"files/b.txt");
    folder.write(u"files/a.txt");
    {
        // The block destroys this harness before the second dialog is made. The search "/abc" is
        // refused as a regular expression, and the dialog stays open for another try.
        DialogHarness dialog(files, {folder.path(u"files")});
        dialog.setText(IDC_FIND, u"/abc");
        dialog.setText(IDC_REPLACE, u"x");
        dialog.command(IDOK);
        ASSERT_EQ(warnings.warnings().size(), 1u);
        EXPECT_EQ(warnings.warnings()[0].text, u"正規表現が不正です　");
        EXPECT_EQ(warnings.warnings()[0].owner, dialog.window());
        EXPECT_FALSE(dialog.ended(300ms));
    }
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"\\");
    // "<01>" counts from 1 in two digits, and with "\" as the search the text goes in front of the
    // name: "a.txt" becomes "01_a.txt" and "b.txt" becomes "02_b.txt".
    dialog.setText(IDC_REPLACE, u"<01>_");
    dialog.command(IDOK);
    EXPECT_TRUE(dialog.ended());
    // The whole listing is compared, so it also shows that a clean run leaves the settings and the
    // rename log behind, but no error log and no lock file.
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/01_a.txt", u"files/02_b.txt",
                                                           u"yolt.ini", u"yolt.log.ini"}));
}

// The command line has no file limit; the dialog undoes whatever run its log holds, whole.
TEST_F(MainDialog, UndoesACommandLineRunOfMoreFilesThanItsOwnLimit) {
    // Ten files past the first count the dialog would refuse for a run of its own, so an undo
    // bound by that limit could not restore them.
    const std::size_t count = kFirstRefusedFileCount + 10;
    for (std::size_t i = 0; i < count; ++i) {
        folder.write(u"files/abc" + decimalName(static_cast<int>(i)));
    }
    const RunRequest request{.search = u"abc",
                             .replace = u"X",
                             .paths = {folder.path(u"files")},
                             .files = files,
                             .fileLimit = std::nullopt};
    // Runs without the dialog, in the test itself. The log it leaves in the shared files is what
    // the dialog finds when it opens.
    ASSERT_EQ(operations::run(request).result.renamed, static_cast<int>(count));
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.command(IDC_UNDO);
    EXPECT_TRUE(warnings.texts().empty());
    const std::vector<std::u16string> after = folder.files();
    // Renamed files begin with "X", so counting the names that begin with "abc" again proves that
    // the undo left none out.
    EXPECT_EQ(
        std::count_if(after.begin(), after.end(),
                      [](const std::u16string& name) { return name.starts_with(u"files/abc"); }),
        static_cast<std::ptrdiff_t>(count));
}

// In the order the numbers are given: a folder's own files before those of its subfolders, names as
// people read them, whatever order the folders are listed in.
TEST_F(MainDialog, RenamesInTheOrderTheNumbersAreGiven) {
    // Plain character order would give B8, b10, b9, since "1" sorts before "9"; read as numbers
    // they are 8, 9, 10. "a/b1" comes last although "a" sorts before "B8", because it lies in a
    // subfolder.
    for (const char16_t* name : {u"files/b10", u"files/b9", u"files/B8", u"files/a/b1"}) {
        folder.write(name);
    }
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"\\");
    dialog.setText(IDC_REPLACE, u"<1>_");
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    std::vector<std::u16string> renamed;
    // The names alone would show which number a file got, but not when it was renamed. The log's
    // records give the order of the renames themselves.
    for (const RenameRecord& record : readRenameLog(files.renameLog).records) {
        renamed.push_back(record.newPath);
    }
    EXPECT_EQ(renamed, (std::vector<std::u16string>{
                           folder.path(u"files/1_B8"), folder.path(u"files/2_b9"),
                           folder.path(u"files/3_b10"), folder.path(u"files/a/4_b1")}));
}

// An exception in the dialog's handling of a message stops there: the user is told, and the
// dialog goes on.
TEST_F(MainDialog, AnInternalErrorIsToldAndTheDialogGoesOn) {
    std::vector<Warning> shown;
    bool thrown = false;
    // Takes the place of the fixture's sink, which is kept to be put back. The lambda refers to
    // `shown` and `thrown`, so it must not stay set after this test.
    const WarningSink previous = setWarningSink([&](const Warning& warning) {
        // The exchange yields false on the first call and true afterwards: the rule's message
        // throws, and the message about that exception is recorded. That is why exactly one
        // warning is expected.
        if (!std::exchange(thrown, true)) {
            throw std::runtime_error("out of order");
        }
        shown.push_back(warning);
    });
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"\\0");  // the rule's message is where it fails
    dialog.command(IDOK);
    // Restored before the first ASSERT, which could leave the test early with the sink still
    // pointing at its locals.
    setWarningSink(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"内部エラーが発生しました　\n\nout of order");
    EXPECT_EQ(shown[0].owner, dialog.window());
    EXPECT_EQ(shown[0].caption, files.basePath);
    // The dialog is disabled while a run works; an exception must not leave it that way, or the
    // Cancel below would be out of the user's reach.
    EXPECT_TRUE(IsWindowEnabled(dialog.window()));
    dialog.command(IDCANCEL);
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

// The dialog loaded the history when it opened; a command line run made while it is open stays in
// the history after the dialog's own run.
TEST_F(MainDialog, ARunKeepsTheHistoryOfACommandLineRunMadeWhileItWasOpen) {
    folder.write(u"files/abc1.txt");
    folder.write(u"files/def1.txt");
    // A history of one entry: the search "first" with the replacement "1".
    folder.write(u"yolt.ini", "[fnd]\r\nn=1\r\n00=\"first\"\r\n[rep]\r\nn=1\r\n00=\"1\"\r\n");
    DialogHarness dialog(files, {folder.path(u"files")});
    // From here the file knows of "abc" and "X", while the tables the dialog loaded when it opened
    // do not.
    const operations::Report other = operations::run({.search = u"abc",
                                                      .replace = u"X",
                                                      .paths = {folder.path(u"files")},
                                                      .files = files,
                                                      .naturalOrder = true,
                                                      .fileLimit = std::nullopt});
    ASSERT_EQ(other.result.renamed, 1);
    dialog.setText(IDC_FIND, u"def");
    dialog.setText(IDC_REPLACE, u"Y");
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    // Read back from disk, newest first. Had the dialog written out just what it had loaded plus
    // its own run, "abc" and "X" would be missing.
    const operations::Tables tables = operations::loadTables(files);
    EXPECT_EQ(shownSearches(tables.history),
              (std::vector<std::u16string>{u"def", u"abc", u"first"}));
    EXPECT_EQ(shownReplacements(tables.history), (std::vector<std::u16string>{u"Y", u"X", u"1"}));
}

TEST_F(MainDialog, CancelEndsWithTwo) {
    DialogHarness dialog(files);
    dialog.command(IDCANCEL);
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

TEST_F(MainDialog, UndoRestoresAndUndoAgainRedoes) {
    ASSERT_NO_FATAL_FAILURE(renameTwoFilesThroughTheDialog());
    // Opened without paths: an undo takes its files from the rename log alone.
    DialogHarness dialog(files);
    EXPECT_TRUE(dialog.enabled(IDC_UNDO));
    dialog.command(IDC_UNDO);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/abc1.txt", u"files/abc2.txt",
                                                           u"yolt.ini", u"yolt.log.ini"}));
    // An undo leaves a log that can be undone in turn, so the second one brings the new names
    // back.
    dialog.command(IDC_UNDO);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/x1.txt", u"files/x2.txt",
                                                           u"yolt.ini", u"yolt.log.ini"}));
    EXPECT_TRUE(warnings.warnings().empty());
    EXPECT_FALSE(dialog.ended(0ms));
}

TEST_F(MainDialog, APartialUndoFailureIsReportedAndTheButtonsFollow) {
    ASSERT_NO_FATAL_FAILURE(renameTwoFilesThroughTheDialog());
    // One of the two logged files is gone, so its rename cannot be taken back. The other still is,
    // and the log then holds a single record, which keeps Undo enabled.
    std::filesystem::remove(nativePath(folder.path(u"files/x1.txt")));
    DialogHarness again(files);
    again.command(IDC_UNDO);
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    EXPECT_TRUE(folder.exists(u"files/abc2.txt"));
    EXPECT_EQ(readRenameLog(files.renameLog).records.size(), 1u);
    EXPECT_TRUE(again.enabled(IDC_SHOW_LOG));
    EXPECT_TRUE(again.enabled(IDC_SHOW_ERRORS));
    EXPECT_TRUE(again.enabled(IDC_UNDO));
}

TEST_F(MainDialog, TheLogButtonsOpenTheLogsThroughTheShell) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=0\r\n");
    folder.write(u"yolt.err.ini", "");
    std::vector<ShellOpen> opened;
    // Records what would be opened, so that no viewer starts. The earlier sink goes back before
    // the checks.
    const ShellOpenSink previous =
        setShellOpenSink([&](const ShellOpen& open) { opened.push_back(open); });
    DialogHarness dialog(files);
    dialog.command(IDC_SHOW_LOG);
    dialog.command(IDC_SHOW_ERRORS);
    setShellOpenSink(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].owner, dialog.window());
    EXPECT_EQ(opened[0].path, files.renameLog);
    EXPECT_EQ(opened[1].path, files.errorLog);
}

// While another run or undo holds the program's files, the dialog says so (owned by no window,
// like the run's other messages) and touches nothing.
TEST_F(MainDialog, ARunWhileAnotherWorksIsRefused) {
    folder.write(u"files/abc.txt");
    folder.write(u"yolt.log.ini", "[n]\r\nn=0\r\n");
    DialogHarness dialog(files, {folder.path(u"files")});
    // Held in a named variable until the test ends, so both OK and Undo meet the lock; each adds
    // one of the two warnings expected below.
    const FileLock other = FileLock::tryAcquire(files.lock);
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    dialog.command(IDC_UNDO);
    EXPECT_FALSE(dialog.ended(300ms));
    ASSERT_EQ(warnings.warnings().size(), 2u);
    for (const Warning& warning : warnings.warnings()) {
        EXPECT_EQ(warning.text, u"別の変換が実行中です　");
        EXPECT_EQ(warning.owner, nullptr);
    }
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    // Compared byte for byte: a refused undo must not even rewrite the log.
    EXPECT_EQ(folder.read(u"yolt.log.ini"), "[n]\r\nn=0\r\n");
}

// The dialog has no other place to say which of its files is in the way, and why: the message
// says it below its own words.
TEST_F(MainDialog, ARunRefusedForALockItCannotMakeSaysWhichFileAndWhy) {
    folder.write(u"files/abc.txt");
    // Writing a file below "yolt.lock" makes a folder of that name, so the lock file cannot be
    // created there.
    folder.write(u"yolt.lock/in the way");
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u"X");
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    ASSERT_EQ(warnings.texts().size(), 1u);
    EXPECT_TRUE(warnings.texts()[0].starts_with(std::u16string(kErrorsMessage) + u"\n\n" +
                                                files.lock + u"\n"))
        << toUtf8(warnings.texts()[0]);
    // The 3 stands for the line breaks around the path, two before it and one after. A longer text
    // means that a reason really follows.
    EXPECT_GT(warnings.texts()[0].size(), kErrorsMessage.size() + files.lock.size() + 3);
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
}

TEST_F(MainDialog, ShowsTheProgramsOwnIcon) {
    DialogHarness dialog(files);
    // WM_GETICON answers 0 where the window has been given no icon, so both sizes have to have
    // been set.
    EXPECT_NE(SendMessageW(dialog.window(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(dialog.window(), WM_GETICON, ICON_SMALL, 0), 0);
}

// An undo that finds nothing to undo (the log of a run killed before its first rename) disables
// the button it was started from: the focus moves on, so the keyboard goes on working.
TEST_F(MainDialog, TheFocusLeavesAButtonThatDisablesItself) {
    // The log below names a rename that never took place: the old name still exists and the new
    // one does not. The undo therefore has nothing to do, which is no error.
    folder.write(u"files/never renamed");
    folder.write(u"yolt.log.ini", "[0]\r\nold=" + toUtf8(folder.path(u"files/never renamed")) +
                                      "\r\nnew=" + toUtf8(folder.path(u"files/renamed")) + "\r\n");
    // The path keeps OK enabled, so that there is a button to take the focus.
    DialogHarness dialog(files, {folder.path(u"files")});
    dialog.focusOn(IDC_UNDO);
    ASSERT_EQ(dialog.focus(), dialog.control(IDC_UNDO));
    dialog.command(IDC_UNDO);
    EXPECT_TRUE(warnings.texts().empty());
    EXPECT_FALSE(dialog.enabled(IDC_UNDO));
    EXPECT_EQ(dialog.focus(), dialog.control(IDOK));
}

TEST_F(MainDialog, AWaitCursorShowsWhileItLives) {
    const HCURSOR before = GetCursor();
    {
        const BusyCursor busy;
        // The system's cursors are shared, so loading the same one again gives the same handle and
        // the two can be compared.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), before);
}

TEST_F(MainDialog, IsCentredOnTheDesktop) {
    DialogHarness dialog(files);
    RECT window;
    GetWindowRect(dialog.window(), &window);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1920 wide, a window 400 wide starts at (1920 - 400) / 2 = 760. The whole screen
    // counts, the taskbar's part included.
    EXPECT_EQ(window.left, (screenWidth - (window.right - window.left)) / 2);
    EXPECT_EQ(window.top, (screenHeight - (window.bottom - window.top)) / 2);
}

}  // namespace
}  // namespace yolt

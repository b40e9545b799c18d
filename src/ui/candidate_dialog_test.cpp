// The candidate list of the real dialog: digit keys, double-clicks and OK's fallback.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "batch/program_files.h"
#include "platform/resource.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/warning_capture.h"
#include "ui/dialog_harness.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

class CandidateDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write(
            u"yolt.ini",
            "[2]\r\nfnd=\"abc\"\r\nrep=\"two\"\r\n[7]\r\nfnd=\"abc\"\r\nrep=\"seven\"\r\n");
        folder.write(u"files/abc.txt");
    }

    void withFiles() { setArgumentPaths({folder.path(u"files")}); }

    int selection(DialogHarness& dialog) const {
        return static_cast<int>(SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETCURSEL, 0, 0));
    }

    void select(DialogHarness& dialog, int line) const {
        SendMessageW(dialog.control(IDC_CANDIDATES), LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    }

    // A character typed into the list, as the keyboard delivers it.
    void type(DialogHarness& dialog, wchar_t character) const {
        SendMessageW(dialog.control(IDC_CANDIDATES), WM_CHAR, character, 1);
    }

    TempFolder folder;
    ProgramInFolder program{folder};
    WarningCapture warnings;
};

TEST_F(CandidateDialog, ADigitRunsTheSlotItNamesWhateverIsSelected) {
    withFiles();
    DialogHarness dialog;
    select(dialog, 2);
    type(dialog, L'7');
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_TRUE(folder.exists(u"files/seven.txt"));
}

TEST_F(CandidateDialog, ADigitNeitherMovesTheSelectionNorRunsAnEmptySlot) {
    withFiles();
    DialogHarness dialog;
    select(dialog, 2);
    type(dialog, L'5');
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_EQ(selection(dialog), 2);
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, LettersAndFullWidthDigitsGoToTheListAsUsual) {
    withFiles();
    DialogHarness dialog;
    select(dialog, 2);
    type(dialog, L'7' + 0xFEE0);  // FULLWIDTH DIGIT SEVEN
    type(dialog, L'x');
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    // The list's own typing search finds no line starting with those characters.
    EXPECT_EQ(selection(dialog), 2);
}

TEST_F(CandidateDialog, ADoubleClickRunsTheSelectedSlot) {
    withFiles();
    DialogHarness dialog;
    select(dialog, 2);
    dialog.command(IDC_CANDIDATES, LBN_DBLCLK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_TRUE(folder.exists(u"files/two.txt"));
}

TEST_F(CandidateDialog, NothingRunsWithoutArgumentPaths) {
    DialogHarness dialog;
    select(dialog, 2);
    dialog.command(IDC_CANDIDATES, LBN_DBLCLK);
    type(dialog, L'7');
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, OkWithBothTextsEmptyRunsTheSelectedSlot) {
    withFiles();
    DialogHarness dialog;
    dialog.setText(IDC_FIND, u"");
    dialog.setText(IDC_REPLACE, u"");
    select(dialog, 7);
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_TRUE(folder.exists(u"files/seven.txt"));
}

TEST_F(CandidateDialog, OkWithAnEmptySelectedSlotDoesNothing) {
    withFiles();
    DialogHarness dialog;
    dialog.setText(IDC_FIND, u"");
    dialog.setText(IDC_REPLACE, u"");
    select(dialog, 4);
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, TheDialogOpensWithTheCandidatesAndTheNewestHistory) {
    folder.write(u"yolt.ini",
                 "[3]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n[fnd]\r\nn=2\r\n00=\"new\"\r\n"
                 "01=\"old\"\r\n[rep]\r\nn=1\r\n00=\"X\"\r\n");
    DialogHarness dialog;
    EXPECT_EQ(selection(dialog), 0);
    wchar_t line[64] = {};
    SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETTEXT, 3, reinterpret_cast<LPARAM>(line));
    EXPECT_EQ(std::wstring(line), L"3 :  [a] -> [b]");
    EXPECT_EQ(dialog.text(IDC_FIND), u"new");
    EXPECT_EQ(dialog.text(IDC_REPLACE), u"X");
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 2);
}

}  // namespace
}  // namespace yolt

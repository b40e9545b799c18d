// The candidate list of the real dialog: digit keys, double-clicks and OK's fallback.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "store/profile_store.h"
#include "store/program_files.h"
#include "testing/temp_folder.h"
#include "ui/dialog_harness.h"
#include "ui/resource.h"
#include "ui/warning_capture.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

// Both filled slots search for "abc" and differ only in the replacement, so the name the one file
// ends up with tells which slot ran. Each test gets its own folder, as gtest builds the fixture
// anew for every test.
class CandidateDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write(
            u"yolt.ini",
            "[2]\r\nfnd=\"abc\"\r\nrep=\"two\"\r\n[7]\r\nfnd=\"abc\"\r\nrep=\"seven\"\r\n");
        folder.write(u"files/abc.txt");
    }

    std::vector<std::u16string> withFiles() const { return {folder.path(u"files")}; }

    int selection(DialogHarness& dialog) const {
        return static_cast<int>(SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETCURSEL, 0, 0));
    }

    void select(DialogHarness& dialog, int line) const {
        SendMessageW(dialog.control(IDC_CANDIDATES), LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    }

    // A character typed into the list, as the keyboard delivers it.
    void type(DialogHarness& dialog, wchar_t character) const {
        // Sent, so the list has dealt with the character when this returns. A run that a digit
        // asks for is only posted by then, so the tests wait for its outcome.
        SendMessageW(dialog.control(IDC_CANDIDATES), WM_CHAR, character, 1);
    }

    TempFolder folder;
    // Must stay below `folder`: members are built in the order they are declared, and this one
    // takes its path from there.
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    WarningCapture warnings;
};

TEST_F(CandidateDialog, ADigitRunsTheSlotItNamesWhateverIsSelected) {
    DialogHarness dialog(files, withFiles());
    // The selected slot is filled as well: were the selection used in place of the digit, two.txt
    // would appear and not seven.txt.
    select(dialog, 2);
    type(dialog, L'7');
    ASSERT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_TRUE(folder.exists(u"files/seven.txt"));
}

TEST_F(CandidateDialog, ADigitNeitherMovesTheSelectionNorRunsAnEmptySlot) {
    DialogHarness dialog(files, withFiles());
    select(dialog, 2);
    type(dialog, L'5');
    // A check made at once could pass before the posted message was handled, so the dialog gets
    // 300 ms in which to end wrongly.
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_EQ(selection(dialog), 2);
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, LettersAndFullWidthDigitsGoToTheListAsUsual) {
    DialogHarness dialog(files, withFiles());
    select(dialog, 2);
    // The sum is 0xFF17; less L'0' (0x30) it is 0xFEE7, far above 9, so the hook passes it on to
    // the list.
    type(dialog, L'7' + 0xFEE0);  // FULLWIDTH DIGIT SEVEN
    type(dialog, L'x');
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    // The list's own typing search finds no line starting with those characters.
    EXPECT_EQ(selection(dialog), 2);
}

TEST_F(CandidateDialog, ADoubleClickRunsTheSelectedSlot) {
    DialogHarness dialog(files, withFiles());
    select(dialog, 2);
    // The notification carries no line number, so the slot that runs is the one selected before
    // it.
    dialog.command(IDC_CANDIDATES, LBN_DBLCLK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_TRUE(folder.exists(u"files/two.txt"));
}

TEST_F(CandidateDialog, NothingRunsWithoutArgumentPaths) {
    DialogHarness dialog(files);
    // Slots 2 and 7 are both filled, so only the lack of paths can stop these two runs. It does so
    // silently, without a warning.
    select(dialog, 2);
    dialog.command(IDC_CANDIDATES, LBN_DBLCLK);
    type(dialog, L'7');
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, OkWithBothTextsEmptyRunsTheSelectedSlot) {
    DialogHarness dialog(files, withFiles());
    // Both fields must be empty for OK to fall back on the selected slot; a text in either would
    // be run instead.
    dialog.setText(IDC_FIND, u"");
    dialog.setText(IDC_REPLACE, u"");
    select(dialog, 7);
    dialog.command(IDOK);
    ASSERT_TRUE(dialog.ended());
    EXPECT_TRUE(folder.exists(u"files/seven.txt"));
}

TEST_F(CandidateDialog, OkWithAnEmptySelectedSlotDoesNothing) {
    DialogHarness dialog(files, withFiles());
    dialog.setText(IDC_FIND, u"");
    dialog.setText(IDC_REPLACE, u"");
    // Slot 4 is not in the settings, so neither the fields nor the selection offers anything to
    // run.
    select(dialog, 4);
    dialog.command(IDOK);
    EXPECT_FALSE(dialog.ended(300ms));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(CandidateDialog, TheDialogOpensWithTheCandidatesAndTheNewestHistory) {
    // Takes the place of the settings from SetUp, and must come before the dialog is made, which
    // reads its tables as it opens.
    folder.write(u"yolt.ini",
                 "[3]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n[fnd]\r\nn=2\r\n00=\"new\"\r\n"
                 "01=\"old\"\r\n[rep]\r\nn=1\r\n00=\"X\"\r\n");
    DialogHarness dialog(files);
    EXPECT_EQ(selection(dialog), 0);
    wchar_t line[64] = {};
    // LB_GETTEXT is told no buffer size, so the array must be long enough for the line: here 15
    // characters and the terminator.
    SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETTEXT, 3, reinterpret_cast<LPARAM>(line));
    EXPECT_EQ(std::wstring(line), L"3 :  [a] -> [b]");
    EXPECT_EQ(dialog.text(IDC_FIND), u"new");
    EXPECT_EQ(dialog.text(IDC_REPLACE), u"X");
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 2);
}

// After a run that leaves the dialog open, its drop-downs offer that run's texts, and the next run
// keeps them in the history: nothing falls out of the lists.
TEST_F(CandidateDialog, TheHistoryFollowsEachRunWhileTheDialogStaysOpen) {
    folder.write(u"yolt.ini", "[fnd]\r\nn=1\r\n00=\"a\"\r\n[rep]\r\nn=1\r\n00=\"A\"\r\n");
    // Each run renames one file and fails for the other, so the dialog stays open.
    for (const char16_t* name :
         {u"files/b1", u"files/b2", u"files/X2", u"files/c1", u"files/c2", u"files/Y2"}) {
        // With b to X, b1 becomes X1 but b2 finds X2 taken; with c to Y, c1 becomes Y1 and c2
        // finds Y2 taken.
        folder.write(name);
    }
    DialogHarness dialog(files, {folder.path(u"files")});
    for (const auto& [search, replace] : {std::pair{u"b", u"X"}, std::pair{u"c", u"Y"}}) {
        dialog.setText(IDC_FIND, search);
        dialog.setText(IDC_REPLACE, replace);
        dialog.command(IDOK);
        // An assertion that stops the test, as the next round and the checks below need the dialog
        // open.
        ASSERT_FALSE(dialog.ended(300ms));
    }
    // The "a" from the settings and the two searches run since.
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(dialog.text(IDC_FIND), u"c");
    // The newest text is entry 00, so "c" has pushed "b" to 01 and "a" to 02. Had the second run
    // started from the history read at opening, "b" would be missing.
    EXPECT_EQ(readText(files.settings, u"fnd", u"01"), u"b");
    EXPECT_EQ(readText(files.settings, u"fnd", u"02"), u"a");
}

// The index is also the slot number, since the ten lines are added in slot order from 0.
std::wstring line(DialogHarness& dialog, int index) {
    wchar_t text[128] = {};
    SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text));
    return std::wstring(text);
}

TEST_F(CandidateDialog, RegisterEditAndDeleteActOnTheSelectedLine) {
    {
        DialogHarness dialog(files);
        select(dialog, 4);
        dialog.setText(IDC_FIND, u"q");
        // The blanks are part of the text: they must show in the line and still be there once the
        // settings are read again.
        dialog.setText(IDC_REPLACE, u" r ");
        dialog.command(IDC_REGISTER_CANDIDATE);
        EXPECT_EQ(line(dialog, 4), L"4 :  [q] -> [ r ]");
        EXPECT_EQ(selection(dialog), 4);
        // Registering replaces a line and adds none; an eleventh would break the match between
        // line and slot number.
        EXPECT_EQ(SendMessageW(dialog.control(IDC_CANDIDATES), LB_GETCOUNT, 0, 0), 10);

        select(dialog, 2);
        dialog.command(IDC_EDIT_CANDIDATE);
        EXPECT_EQ(dialog.text(IDC_FIND), u"abc");
        EXPECT_EQ(dialog.text(IDC_REPLACE), u"two");
        dialog.command(IDC_DELETE_CANDIDATE);
        // Deleting empties the slot but leaves its line in place, so the slots after it keep their
        // numbers.
        EXPECT_EQ(line(dialog, 2), L"2 :  [] -> []");
        EXPECT_EQ(selection(dialog), 2);
    }
    // The first dialog is gone by now, so these lines can only come from the settings file.
    DialogHarness reopened(files);
    EXPECT_EQ(line(reopened, 4), L"4 :  [q] -> [ r ]");
    EXPECT_EQ(line(reopened, 2), L"2 :  [] -> []");
}

// The fields take as many units as a rule text holds, and refuse more: what they show is what is
// run and stored.
TEST_F(CandidateDialog, TheTextFieldsTakeWhatARuleTextHoldsAndNoMore) {
    DialogHarness dialog(files);
    for (const int id : {IDC_FIND, IDC_REPLACE}) {
        // Gives the edit field inside the combo box, which is where typing arrives. The call fails
        // unless cbSize is set first.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(dialog.control(id), &info);
        // One more than the 259 units that fit, so the last one must be refused. They are typed,
        // not set, because the limit of an edit field holds back typing but not a text set by
        // message.
        for (int typed = 0; typed < 260; ++typed) {
            SendMessageW(info.hwndItem, WM_CHAR, L'q', 1);
        }
        EXPECT_EQ(dialog.text(id), std::u16string(259, u'q'));
    }
    select(dialog, 5);
    dialog.command(IDC_REGISTER_CANDIDATE);
    EXPECT_EQ(readText(files.settings, u"5", u"fnd"), std::u16string(259, u'q'));
    EXPECT_EQ(readText(files.settings, u"5", u"rep"), std::u16string(259, u'q'));
}

TEST_F(CandidateDialog, ClearingTheHistoryEmptiesBothComboBoxes) {
    folder.write(u"yolt.ini", "[fnd]\r\nn=1\r\n00=\"a\"\r\n[rep]\r\nn=1\r\n00=\"b\"\r\n");
    DialogHarness dialog(files);
    EXPECT_EQ(dialog.text(IDC_FIND), u"a");
    dialog.command(IDC_CLEAR_HISTORY);
    EXPECT_EQ(dialog.text(IDC_FIND), u"");
    EXPECT_EQ(dialog.text(IDC_REPLACE), u"");
    EXPECT_EQ(SendMessageW(dialog.control(IDC_FIND), CB_GETCOUNT, 0, 0), 0);
    // The file held only the two history sections, so nothing is left once they are removed.
    EXPECT_EQ(folder.read(u"yolt.ini"), "");
}

}  // namespace
}  // namespace yolt

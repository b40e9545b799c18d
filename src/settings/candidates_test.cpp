#include "settings/candidates.h"

#include <gtest/gtest.h>

#include "batch/program_files.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_dialog.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

class Candidates : public ::testing::Test {
  protected:
    void SetUp() override { candidateTable() = {}; }

    // The settings file as text (it is ASCII in these tests, whatever its encoding).
    std::string settings() const {
        std::string text;
        for (const char c : folder.read(u"yolt.ini")) {
            if (c != '\0' && static_cast<unsigned char>(c) < 0x80) {
                text += c;
            }
        }
        return text;
    }

    TempFolder folder;
    ProgramInFolder program{folder};
    TestDialog dialog;
    WarningCapture warnings;
};

TEST_F(Candidates, AFreshSettingsFileShowsTenEmptySlotsWithTheFirstSelected) {
    loadCandidates(dialog.handle());
    const auto lines = dialog.lines(IDC_CANDIDATES);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], u"0 :  [] -> []");
    EXPECT_EQ(lines[9], u"9 :  [] -> []");
    EXPECT_EQ(dialog.selection(IDC_CANDIDATES), 0);
}

TEST_F(Candidates, StoredSlotsLoadWithTheirQuotesRemovedAndLongLinesWhole) {
    const std::string longText(200, 'x');
    folder.write(u"yolt.ini", "[3]\r\nfnd=\" a \"\r\nrep=\"b\"\r\n[7]\r\nfnd=\"" + longText +
                                  "\"\r\nrep=\"" + longText + "\"\r\n");
    loadCandidates(dialog.handle());
    const auto lines = dialog.lines(IDC_CANDIDATES);
    EXPECT_EQ(lines[3], u"3 :  [ a ] -> [b]");
    const std::u16string longUnits(200, u'x');
    EXPECT_EQ(lines[7], u"7 :  [" + longUnits + u"] -> [" + longUnits + u"]");
    EXPECT_EQ(candidateTable().slots[7].replace, longUnits);
}

TEST_F(Candidates, RegisterEditAndDeleteActOnTheSelectedSlot) {
    loadCandidates(dialog.handle());
    setListSelection(dialog.handle(), IDC_CANDIDATES, 2);
    dialog.setText(IDC_FIND, u"abc");
    dialog.setText(IDC_REPLACE, u" X ");
    registerCandidate(dialog.handle());
    EXPECT_EQ(dialog.lines(IDC_CANDIDATES)[2], u"2 :  [abc] -> [ X ]");
    EXPECT_EQ(dialog.selection(IDC_CANDIDATES), 2);
    EXPECT_EQ(settings(), "[2]\r\nfnd=\"abc\"\r\nrep=\" X \"\r\n");

    dialog.setText(IDC_FIND, u"");
    dialog.setText(IDC_REPLACE, u"");
    editCandidate(dialog.handle());
    EXPECT_EQ(dialog.text(IDC_FIND), u"abc");
    EXPECT_EQ(dialog.text(IDC_REPLACE), u" X ");

    deleteCandidate(dialog.handle());
    EXPECT_EQ(dialog.lines(IDC_CANDIDATES)[2], u"2 :  [] -> []");
    EXPECT_EQ(dialog.lines(IDC_CANDIDATES).size(), 10u);
    EXPECT_EQ(settings(), "");
}

TEST_F(Candidates, RegisteringEmptyTextsStoresAnEmptySlot) {
    loadCandidates(dialog.handle());
    registerCandidate(dialog.handle());
    EXPECT_EQ(settings(), "[0]\r\nfnd=\"\"\r\nrep=\"\"\r\n");
}

TEST_F(Candidates, ASlotRunsOnRealFilesAndEndsTheDialogOnlyWhenItSucceeds) {
    folder.write(u"yolt.ini", "[4]\r\nfnd=\"abc\"\r\nrep=\"X\"\r\n");
    const auto file = folder.write(u"files/abc.txt");
    loadCandidates(dialog.handle());
    setArgumentPaths({folder.path(u"files")});

    runCandidate(dialog.handle(), 5);  // empty slot: nothing runs
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());

    runCandidate(dialog.handle(), 4);
    EXPECT_TRUE(folder.exists(u"files/X.txt"));
    EXPECT_EQ(dialog.selection(IDC_CANDIDATES), 0);  // the selection is neither used nor changed

    runCandidate(dialog.handle(), 4);  // nothing left to rename: the dialog stays
    EXPECT_EQ(warnings.texts().size(), 1u);
}

TEST_F(Candidates, NothingRunsWithoutArgumentPaths) {
    folder.write(u"yolt.ini", "[1]\r\nfnd=\"abc\"\r\nrep=\"X\"\r\n");
    folder.write(u"files/abc.txt");
    loadCandidates(dialog.handle());
    runCandidate(dialog.handle(), 1);
    EXPECT_TRUE(folder.exists(u"files/abc.txt"));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(Candidates, OkFallsBackToTheSelectedSlotOnlyWhenBothTextsAreEmpty) {
    folder.write(u"yolt.ini", "[0]\r\nfnd=\"abc\"\r\nrep=\"X\"\r\n");
    loadCandidates(dialog.handle());
    std::u16string search;
    std::u16string replace;
    EXPECT_TRUE(takeSelectedCandidate(dialog.handle(), search, replace));
    EXPECT_EQ(search, u"abc");
    EXPECT_EQ(replace, u"X");

    std::u16string typed = u"q";
    std::u16string none;
    EXPECT_FALSE(takeSelectedCandidate(dialog.handle(), none, typed));
    EXPECT_EQ(none, u"");
    EXPECT_EQ(typed, u"q");
}

}  // namespace
}  // namespace yolt

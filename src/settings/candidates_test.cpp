/*
 * Checks the candidate slots against a settings file in a temporary folder: what a missing file, a
 * prepared file and changed slots load as, and the exact text left on disk. Each test gets a new
 * fixture, so nothing carries over from one to the next.
 */
#include "settings/candidates.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace yolt {
namespace {

class Candidates : public ::testing::Test {
  protected:
    // The settings file as text (it is ASCII in these tests, whatever its encoding).
    std::string stored() const {
        // Dropping NUL and non-ASCII bytes reduces UTF-16 text, byte order mark included, to its
        // ASCII characters.
        std::string text;
        for (const char c : folder.read(u"yolt.ini")) {
            if (c != '\0' && static_cast<unsigned char>(c) < 0x80) {
                text += c;
            }
        }
        return text;
    }

    TempFolder folder;
    const std::u16string settings = folder.path(u"yolt.ini");
};

TEST_F(Candidates, AFreshSettingsFileHasTenEmptySlots) {
    const CandidateTable table = loadCandidates(settings);
    for (int i = 0; i < kCandidateCount; ++i) {
        EXPECT_TRUE(table.slots[static_cast<std::size_t>(i)].empty());
    }
    EXPECT_EQ(candidateLine(0, table.slots[0]), u"0 :  [] -> []");
    EXPECT_EQ(candidateLine(9, table.slots[9]), u"9 :  [] -> []");
}

TEST_F(Candidates, StoredSlotsLoadWithTheirQuotesRemovedAndLongLinesWhole) {
    const std::string longText(200, 'x');
    // The blanks inside the quotes around a belong to the text and must survive the removal of the
    // quotes.
    folder.write(u"yolt.ini", "[3]\r\nfnd=\" a \"\r\nrep=\"b\"\r\n[7]\r\nfnd=\"" + longText +
                                  "\"\r\nrep=\"" + longText + "\"\r\n");
    const CandidateTable table = loadCandidates(settings);
    EXPECT_EQ(candidateLine(3, table.slots[3]), u"3 :  [ a ] -> [b]");
    const std::u16string longUnits(200, u'x');
    EXPECT_EQ(candidateLine(7, table.slots[7]),
              u"7 :  [" + longUnits + u"] -> [" + longUnits + u"]");
    EXPECT_EQ(table.slots[7].replace, longUnits);
}

TEST_F(Candidates, RegisterAndDeleteChangeTheSlotAndTheSettingsFile) {
    CandidateTable table = loadCandidates(settings);
    EXPECT_TRUE(registerCandidate(table, 2, {u"abc", u" X "}, settings));
    EXPECT_EQ(table.slots[2], (Candidate{u"abc", u" X "}));
    EXPECT_EQ(stored(), "[2]\r\nfnd=\"abc\"\r\nrep=\" X \"\r\n");
    EXPECT_EQ(loadCandidates(settings).slots[2], (Candidate{u"abc", u" X "}));

    // Registering the same slot again must replace both values, not add a second section.
    EXPECT_TRUE(registerCandidate(table, 2, {u"d", u"e"}, settings));
    EXPECT_EQ(stored(), "[2]\r\nfnd=\"d\"\r\nrep=\"e\"\r\n");

    EXPECT_TRUE(deleteCandidate(table, 2, settings));
    EXPECT_TRUE(table.slots[2].empty());
    // Slot 2 was the only section, so its removal leaves no text at all.
    EXPECT_EQ(stored(), "");
    // 10 is one past the last slot, so the index check fails the call.
    EXPECT_FALSE(registerCandidate(table, 10, {u"a", u"b"}, settings));
}

TEST_F(Candidates, RegisteringEmptyTextsStoresAnEmptySlot) {
    CandidateTable table = loadCandidates(settings);
    EXPECT_TRUE(registerCandidate(table, 0, {}, settings));
    EXPECT_EQ(stored(), "[0]\r\nfnd=\"\"\r\nrep=\"\"\r\n");
}

}  // namespace
}  // namespace yolt

/*
 * Checks the history lists against a settings file in a temporary folder. The usual path is that
 * store prepares a section, loadHistory reads a table from it, update changes table and file, and
 * stored returns the section's raw lines. Raw lines show the count, key names, quotes and order at
 * once, which reading back through loadHistory would hide.
 */
#include "settings/history.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "store/profile_store.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class History : public ::testing::Test {
  protected:
    // Writes a stored list the way the program stores it.
    void store(std::u16string_view section, const std::vector<std::u16string>& texts) {
        // A failed ASSERT here leaves only this helper; the calling test records the failure but
        // goes on.
        ASSERT_TRUE(writeInt(settings, section, u"n", static_cast<int>(texts.size())));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(writeText(settings, section, twoDigitName(static_cast<int>(i)), texts[i],
                                  ValueForm::Quoted));
        }
    }

    void update(HistoryTable& table, std::u16string_view search, std::u16string_view replace) {
        EXPECT_TRUE(updateHistory(table, search, replace, settings));
    }

    // The lines of a section of the settings file (ASCII in these tests, whatever the encoding).
    std::vector<std::string> stored(std::string_view section) const {
        std::string text;
        // Keeps the ASCII characters of UTF-16 text: the NUL halves and the bytes of a byte order
        // mark are dropped.
        for (const char c : folder.read(u"yolt.ini")) {
            if (c != '\0' && static_cast<unsigned char>(c) < 0x80) {
                text += c;
            }
        }
        std::vector<std::string> lines;
        bool inside = false;
        std::size_t start = 0;
        // Cuts the text at each "\r\n"; anything after the last line end is not returned. A header
        // line switches inside on or off and is not returned itself, so a missing section and an
        // empty one both give no lines.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            const std::string line = text.substr(start, end - start);
            if (line.starts_with("[")) {
                inside = line == "[" + std::string(section) + "]";
            } else if (inside) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Declared before settings, which is initialised from it.
    TempFolder folder;
    const std::u16string settings = folder.path(u"yolt.ini");
};

TEST_F(History, LoadsBothListsNewestFirstEmptyTextsIncluded) {
    // The texts go under 00, 01 and 02 in this order, so the first is the newest.
    store(u"fnd", {u"b", u"a", u""});
    store(u"rep", {u"X"});
    const HistoryTable table = loadHistory(settings);
    EXPECT_EQ(shownSearches(table), (std::vector<std::u16string>{u"b", u"a", u""}));
    EXPECT_EQ(shownReplacements(table), (std::vector<std::u16string>{u"X"}));
    // A missing file reads as a count of 0 and so as an empty list.
    EXPECT_TRUE(shownSearches(loadHistory(folder.path(u"missing.ini"))).empty());
}

TEST_F(History, AnUpdatePutsTheRunsTextsFirstWithoutRepeats) {
    store(u"fnd", {u"b", u"a", u"c"});
    store(u"rep", {u"1", u"2"});
    HistoryTable table = loadHistory(settings);
    // "a" moves from second place to the top instead of appearing twice, so that count stays 3,
    // while "3" is new and raises the other count from 2 to 3.
    update(table, u"a", u"3");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=3", "00=\"a\"", "01=\"b\"", "02=\"c\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=3", "00=\"3\"", "01=\"1\"", "02=\"2\""}));
}

TEST_F(History, KeepsTwentyAndTheOldestDropsOut) {
    std::vector<std::u16string> twenty;
    for (int i = 0; i < 20; ++i) {
        twenty.push_back(u"t" + twoDigitName(i));
    }
    store(u"fnd", twenty);
    HistoryTable table = loadHistory(settings);
    update(table, u"new", u"");
    const auto list = stored("fnd");
    // One count line and twenty texts. "t00" was the newest and "t19" the oldest, so "t19" drops
    // out and "t18" moves from key 18 to 19.
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[0], "n=20");
    EXPECT_EQ(list[1], "00=\"new\"");
    EXPECT_EQ(list[20], "19=\"t18\"");
}

TEST_F(History, AnEmptySearchTextIsStoredOnceAndDroppedByTheNextUpdate) {
    HistoryTable table = loadHistory(settings);
    // The empty text is kept because it is the newest; only older empty texts are filtered out.
    update(table, u"", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"\""}));
    table = loadHistory(settings);
    // Now the empty text is an older one and goes. "X" repeats the newest replacement, so that
    // list keeps a single entry as well.
    update(table, u"abc", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"abc\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=1", "00=\"X\""}));
}

TEST_F(History, AStoredCountAboveTwentyLoadsTwentyAndIsRewrittenAsAtMostTwenty) {
    std::vector<std::u16string> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back(u"m" + twoDigitName(i));
    }
    store(u"fnd", many);
    // The count now claims 35 texts, though store wrote only 00 to 19. Key 20 is added to show
    // what happens to a key beyond the limit.
    ASSERT_TRUE(writeInt(settings, u"fnd", u"n", 35));
    ASSERT_TRUE(writeText(settings, u"fnd", u"20", u"beyond", ValueForm::Quoted));
    HistoryTable table = loadHistory(settings);
    EXPECT_EQ(shownSearches(table).size(), 20u);
    // "m05" moves to the top and the other nineteen follow, so the count is rewritten as 20.
    update(table, u"m05", u"");
    EXPECT_EQ(readInt(settings, u"fnd", u"n"), 20);
    EXPECT_EQ(readText(settings, u"fnd", u"00"), u"m05");
    EXPECT_EQ(readText(settings, u"fnd", u"20"), u"beyond");  // left alone
}

TEST_F(History, ASecondUpdateStartsFromTheFirstOnesLists) {
    store(u"fnd", {u"a"});
    HistoryTable table = loadHistory(settings);
    update(table, u"b", u"");
    // No reload in between: the second update has to build on the table the first one left.
    update(table, u"c", u"");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=3", "00=\"c\"", "01=\"b\"", "02=\"a\""}));
    EXPECT_EQ(shownSearches(table), (std::vector<std::u16string>{u"c", u"b", u"a"}));
}

TEST_F(History, ClearingForgetsEverythingAndTheNextRunStoresOnlyItsOwnTexts) {
    store(u"fnd", {u"a", u"b"});
    store(u"rep", {u"x", u"y"});
    HistoryTable table = loadHistory(settings);
    EXPECT_TRUE(clearHistory(table, settings));
    // The count is still 2, so the cleared list shows two empty texts, not none.
    EXPECT_TRUE(shownSearches(table) == (std::vector<std::u16string>{u"", u""}));
    EXPECT_TRUE(stored("fnd").empty());
    EXPECT_EQ(table.findCount, 2);  // the counts stay

    // The count of 2 still makes the update look at two old texts, but both are empty and are
    // skipped, so only the new one is stored.
    update(table, u"c", u"z");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"c\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=1", "00=\"z\""}));
}

}  // namespace
}  // namespace yolt

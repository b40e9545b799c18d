#include "settings/history.h"

#include <gtest/gtest.h>

#include "batch/profile_store.h"
#include "batch/program_files.h"
#include "batch/rename_run.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_dialog.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

class History : public ::testing::Test {
  protected:
    void SetUp() override { historyTable() = {}; }

    // Writes a stored list the way the program stores it.
    void store(std::u16string_view section, const std::vector<std::u16string>& texts) {
        writeInt(programFiles().settings, section, u"n", static_cast<int>(texts.size()));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            writeText(programFiles().settings, section, twoDigitName(static_cast<int>(i)), texts[i],
                      ValueForm::Quoted);
        }
    }

    // The lines of a section of the settings file (ASCII in these tests, whatever the encoding).
    std::vector<std::string> stored(std::string_view section) const {
        std::string text;
        for (const char c : folder.read(u"yolt.ini")) {
            if (c != '\0' && static_cast<unsigned char>(c) < 0x80) {
                text += c;
            }
        }
        std::vector<std::string> lines;
        bool inside = false;
        std::size_t start = 0;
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

    TempFolder folder;
    ProgramInFolder program{folder};
    TestDialog dialog;
    WarningCapture warnings;
};

TEST_F(History, LoadsBothListsIntoTheComboBoxesWithTheNewestShown) {
    store(u"fnd", {u"b", u"a", u""});
    store(u"rep", {u"X"});
    loadHistory(dialog.handle());
    EXPECT_EQ(dialog.lines(IDC_FIND), (std::vector<std::u16string>{u"b", u"a", u""}));
    EXPECT_EQ(dialog.lines(IDC_REPLACE), (std::vector<std::u16string>{u"X"}));
    EXPECT_EQ(dialog.selection(IDC_FIND), 0);
    EXPECT_EQ(dialog.text(IDC_FIND), u"b");
    EXPECT_EQ(dialog.text(IDC_REPLACE), u"X");
}

TEST_F(History, AnEmptyHistoryLeavesTheEditFieldsEmpty) {
    loadHistory(dialog.handle());
    EXPECT_TRUE(dialog.lines(IDC_FIND).empty());
    EXPECT_EQ(dialog.text(IDC_FIND), u"");
}

TEST_F(History, AnUpdatePutsTheRunsTextsFirstWithoutRepeats) {
    store(u"fnd", {u"b", u"a", u"c"});
    store(u"rep", {u"1", u"2"});
    readHistory();
    updateHistory(u"a", u"3");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=3", "00=\"a\"", "01=\"b\"", "02=\"c\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=3", "00=\"3\"", "01=\"1\"", "02=\"2\""}));
}

TEST_F(History, KeepsTwentyAndTheOldestDropsOut) {
    std::vector<std::u16string> twenty;
    for (int i = 0; i < 20; ++i) {
        twenty.push_back(u"t" + twoDigitName(i));
    }
    store(u"fnd", twenty);
    readHistory();
    updateHistory(u"new", u"");
    const auto list = stored("fnd");
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[0], "n=20");
    EXPECT_EQ(list[1], "00=\"new\"");
    EXPECT_EQ(list[20], "19=\"t18\"");
}

TEST_F(History, AnEmptySearchTextIsStoredOnceAndDroppedByTheNextUpdate) {
    readHistory();
    updateHistory(u"", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"\""}));
    readHistory();
    updateHistory(u"abc", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"abc\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=1", "00=\"X\""}));
}

TEST_F(History, AStoredCountAboveTwentyLoadsTwentyAndIsRewrittenAsAtMostTwenty) {
    std::vector<std::u16string> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back(u"m" + twoDigitName(i));
    }
    store(u"fnd", many);
    writeInt(programFiles().settings, u"fnd", u"n", 35);
    writeText(programFiles().settings, u"fnd", u"20", u"beyond", ValueForm::Quoted);
    loadHistory(dialog.handle());
    EXPECT_EQ(dialog.lines(IDC_FIND).size(), 20u);
    updateHistory(u"m05", u"");
    EXPECT_EQ(readInt(programFiles().settings, u"fnd", u"n"), 20);
    EXPECT_EQ(readText(programFiles().settings, u"fnd", u"00"), u"m05");
    EXPECT_EQ(readText(programFiles().settings, u"fnd", u"20"), u"beyond");  // left alone
}

TEST_F(History, ASecondUpdateStartsFromTheListsAsLoaded) {
    store(u"fnd", {u"a"});
    readHistory();
    updateHistory(u"b", u"");
    updateHistory(u"c", u"");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=2", "00=\"c\"", "01=\"a\""}));
}

TEST_F(History, ClearingForgetsEverythingAndTheNextRunStoresOnlyItsOwnTexts) {
    store(u"fnd", {u"a", u"b"});
    store(u"rep", {u"x", u"y"});
    loadHistory(dialog.handle());
    clearHistory(dialog.handle());
    EXPECT_TRUE(dialog.lines(IDC_FIND).empty());
    EXPECT_EQ(dialog.text(IDC_FIND), u"");
    EXPECT_TRUE(stored("fnd").empty());
    EXPECT_EQ(historyTable().findCount, 2);  // the counts stay

    updateHistory(u"c", u"z");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"c\""}));
    EXPECT_EQ(stored("rep"), (std::vector<std::string>{"n=1", "00=\"z\""}));
}

TEST_F(History, ARunThatRenamesSomethingUpdatesItAndOneThatRenamesNothingDoesNot) {
    store(u"fnd", {u"old"});
    readHistory();
    folder.write(u"files/abc.txt");
    setArgumentPaths({folder.path(u"files")});
    runConversion(dialog.handle(), u"zzz", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=1", "00=\"old\""}));
    runConversion(dialog.handle(), u"abc", u"X");
    EXPECT_EQ(stored("fnd"), (std::vector<std::string>{"n=2", "00=\"abc\"", "01=\"old\""}));
}

}  // namespace
}  // namespace yolt

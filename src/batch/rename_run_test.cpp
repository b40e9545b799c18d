#include "batch/rename_run.h"

#include <gtest/gtest.h>

#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "platform/path_separator.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_dialog.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

// Text in a log file we create: UTF-16LE on Windows, UTF-8 on Linux.
std::string encoded(std::u16string_view text) {
#ifdef _WIN32
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
#else
    return toUtf8(text);
#endif
}

// A whole log file we create; on Windows it starts with a byte-order mark.
std::string fileBytes(std::u16string_view text) {
#ifdef _WIN32
    return "\xFF\xFE" + encoded(text);
#else
    return encoded(text);
#endif
}

class RenameRun : public ::testing::Test {
  protected:
    bool run(std::u16string_view search, std::u16string_view replace,
             std::vector<std::u16string> arguments) {
        setArgumentPaths(std::move(arguments));
        return runConversion(dialog.handle(), search, replace);
    }

    std::vector<bool> buttons() const {
        return {dialog.enabled(IDC_SHOW_LOG), dialog.enabled(IDC_SHOW_ERRORS),
                dialog.enabled(IDC_UNDO)};
    }

    const std::u16string& renameLog() const { return programFiles().renameLog; }
    const std::u16string& errorLog() const { return programFiles().errorLog; }

    TempFolder folder;
    ProgramInFolder program{folder};
    TestDialog dialog;
    WarningCapture warnings;
};

TEST_F(RenameRun, RenamesEveryTargetAndLogsEachRenameAsItHappened) {
    const auto a = folder.write(u"files/abc1.txt", "1");
    const auto b = folder.write(u"files/abc2.txt", "2");
    const auto other = folder.write(u"files/zzz.txt", "3");
    EXPECT_TRUE(run(u"abc", u"X", {a, b, other}));
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/X1.txt", u"files/X2.txt", u"files/zzz.txt",
                                           u"yolt.ini", u"yolt.log.ini"}));
    EXPECT_EQ(folder.read(u"files/X1.txt"), "1");
    const std::u16string expected =
        u"[0]\r\nold=" + a + u"\r\nnew=" + folder.path(u"files/X1.txt") + u"\r\n[1]\r\nold=" + b +
        u"\r\nnew=" + folder.path(u"files/X2.txt") + u"\r\n[n]\r\nn=2\r\n";
    EXPECT_EQ(folder.read(u"yolt.log.ini"), fileBytes(expected));
    EXPECT_TRUE(warnings.warnings().empty());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(runCounters().successCount, 2);
}

TEST_F(RenameRun, EachRunsLogHoldsOnlyItsOwnRecords) {
    const auto a1 = folder.write(u"files/abc1.txt");
    const auto a2 = folder.write(u"files/abc2.txt");
    EXPECT_TRUE(run(u"abc", u"X", {a1, a2}));
    EXPECT_EQ(readRecordCount(renameLog()), 2);
    const auto b = folder.write(u"files/def.txt");
    EXPECT_TRUE(run(u"def", u"Y", {b}));
    EXPECT_EQ(readRecordCount(renameLog()), 1);
    EXPECT_EQ(readRenameRecord(renameLog(), 0).oldPath, b);
    EXPECT_EQ(folder.read(u"yolt.log.ini"),
              fileBytes(u"[0]\r\nold=" + b + u"\r\nnew=" + folder.path(u"files/Y.txt") +
                        u"\r\n[n]\r\nn=1\r\n"));
}

TEST_F(RenameRun, TwoNamesToOneRenamesTheFirstAndLogsTheSecondAsAnError) {
    const auto a = folder.write(u"files/ab.txt", "a");
    const auto c = folder.write(u"files/cb.txt", "c");
    EXPECT_FALSE(run(u"\\1-1", u"", {a, c}));  // both become "b.txt"
    EXPECT_EQ(folder.read(u"files/b.txt"), "a");
    EXPECT_EQ(folder.read(u"files/cb.txt"), "c");
    const RenameRecord failed = readRenameRecord(errorLog(), 0);
    EXPECT_EQ(failed.oldPath, c);
    EXPECT_EQ(failed.newPath, folder.path(u"files/b.txt"));
    EXPECT_EQ(readRecordCount(renameLog()), 1);
    EXPECT_EQ(readRecordCount(errorLog()), 0);  // the error log has no count
    ASSERT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    EXPECT_EQ(warnings.warnings()[0].owner, nullptr);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));
}

TEST_F(RenameRun, AFileGivenTwiceFailsTheSecondTime) {
    const auto a = folder.write(u"files/a1.txt");
    EXPECT_FALSE(run(u"a", u"b", {a, a}));
    EXPECT_EQ(runCounters().successCount, 1);
    EXPECT_EQ(runCounters().errorCount, 1);
    EXPECT_EQ(readRenameRecord(errorLog(), 0).oldPath, a);
}

TEST_F(RenameRun, NothingFoundDeletesTheOldLogsAndDisablesTheButtons) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    folder.write(u"yolt.err.ini", "[0]\r\n");
    folder.makeFolder(u"files");
    EXPECT_FALSE(run(u"abc", u"X", {folder.path(u"files"), folder.path(u"nothing"), u""}));
    EXPECT_FALSE(folder.exists(u"yolt.log.ini"));
    EXPECT_FALSE(folder.exists(u"yolt.err.ini"));
    EXPECT_EQ(warnings.texts(),
              (std::vector<std::u16string>{std::u16string(kNothingFoundMessage)}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(RenameRun, ARuleThatDoesNotParseTouchesNothing) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    const auto a = folder.write(u"files/a.txt");
    EXPECT_FALSE(run(u"\\0", u"X", {a}));
    EXPECT_TRUE(folder.exists(u"files/a.txt"));
    EXPECT_EQ(folder.read(u"yolt.log.ini"), "[n]\r\nn=1\r\n");
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{u"文字列フォーマットが不正です　"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));  // untouched
}

TEST_F(RenameRun, AnUnchangedNameIsStillRenamedToItselfAndLogged) {
    const auto a = folder.write(u"files/abcdef", "x");
    EXPECT_TRUE(run(u"\\2-3", u"\\4", {a}));
    EXPECT_EQ(readRenameRecord(renameLog(), 0).oldPath, a);
    EXPECT_EQ(readRenameRecord(renameLog(), 0).newPath, a);
    EXPECT_EQ(folder.read(u"files/abcdef"), "x");
}

TEST_F(RenameRun, AFolderGivenWithATrailingSeparatorIsLoggedWithTheDoubledSeparator) {
    folder.write(u"files/abc.txt");
    const std::u16string root = folder.path(u"files") + kPathSeparator;
    EXPECT_TRUE(run(u"abc", u"X", {root}));
    EXPECT_EQ(readRenameRecord(renameLog(), 0).oldPath, root + kPathSeparator + u"abc.txt");
    EXPECT_EQ(readRenameRecord(renameLog(), 0).newPath, root + kPathSeparator + u"X.txt");
    EXPECT_TRUE(folder.exists(u"files/X.txt"));
}

TEST_F(RenameRun, NamesThatWouldLeaveTheFolderOrNotFitFailVisiblyAndStayPut) {
    const auto whole = folder.write(u"files/abc");
    const auto dots = folder.write(u"files/..a");
    const auto longName = folder.write(u"files/" + std::u16string(200, u'n'));
    EXPECT_FALSE(run(u"abc", u"", {whole}));
    EXPECT_FALSE(run(u"a", u"", {dots}));
    EXPECT_FALSE(run(u"", std::u16string(60, u'y'), {longName}));
    EXPECT_EQ(runCounters().errorCount, 1);
    const std::u16string longPath =
        folder.path(u"files/") + std::u16string(60, u'y') + std::u16string(200, u'n');
    EXPECT_NE(folder.read(u"yolt.err.ini").find(encoded(u"new=" + longPath + u"\r\n")),
              std::string::npos);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/..a", u"files/abc",
                                                           u"files/" + std::u16string(200, u'n'),
                                                           u"yolt.err.ini"}));
}

TEST_F(RenameRun,
       FiveThousandFilesAreRefusedBeforeAnyRenameAndFourThousandNineHundredNinetyNinePass) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    for (std::size_t i = 0; i < kMaxFiles; ++i) {
        folder.write(u"many/a" + toUtf16(std::to_string(i)));
    }
    EXPECT_FALSE(run(u"a", u"b", {folder.path(u"many")}));
    EXPECT_EQ(warnings.texts(),
              (std::vector<std::u16string>{std::u16string(kTooManyFilesMessage)}));
    EXPECT_FALSE(folder.exists(u"yolt.log.ini"));
    EXPECT_TRUE(folder.exists(u"many/a0"));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));  // untouched

    std::filesystem::remove(nativePath(folder.path(u"many/a0")));
    EXPECT_TRUE(run(u"a", u"b", {folder.path(u"many")}));
    EXPECT_EQ(readRecordCount(renameLog()), 4999);
    EXPECT_TRUE(folder.exists(u"many/b4999"));
}

}  // namespace
}  // namespace yolt

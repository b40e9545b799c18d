#include "batch/undo.h"

#include <gtest/gtest.h>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/testing_disk.h"
#include "platform/file_lock.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class Undo : public ::testing::Test {
  protected:
    void runOnFiles(std::u16string_view search, std::u16string_view replace) {
        const RunResult result = runRename(
            {std::u16string(search), std::u16string(replace), {folder.path(u"files")}, files, {}});
        ASSERT_GT(result.renamed, 0);
    }

    RunResult undo() { return undoLast({files, {}}); }

    std::vector<std::u16string> records(const std::u16string& log) const {
        std::vector<std::u16string> lines;
        for (const RenameRecord& record : readRenameLog(log).records) {
            lines.push_back(record.oldPath + u" -> " + record.newPath);
        }
        return lines;
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
};

TEST_F(Undo, RestoresTheNamesAndUndoingAgainRedoesTheRun) {
    folder.write(u"files/abc1.txt", "1");
    folder.write(u"files/abc2.txt", "2");
    runOnFiles(u"abc", u"X");
    const auto afterRun = folder.files();
    const auto forward = records(files.renameLog);
    ASSERT_EQ(forward.size(), 2u);

    const RunResult first = undo();
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/abc1.txt", u"files/abc2.txt", u"yolt.log.ini"}));
    EXPECT_EQ(folder.read(u"files/abc1.txt"), "1");
    EXPECT_EQ(first.renamed, 2);
    EXPECT_EQ(first.direction, UndoDirection::Undo);
    // Last record first.
    EXPECT_EQ(first.outcomes[1].path, folder.path(u"files/X1.txt"));
    EXPECT_EQ(first.outcomes[1].newPath, folder.path(u"files/abc1.txt"));
    EXPECT_EQ(records(files.renameLog).size(), 2u);
    EXPECT_EQ(runMessageFor(first), RunMessage::None);
    EXPECT_EQ(first.buttons, (LogButtons{true, false, true}));

    const RunResult redo = undo();
    EXPECT_EQ(redo.renamed, 2);
    EXPECT_EQ(redo.direction, UndoDirection::Redo);
    EXPECT_EQ(folder.files(), afterRun);
    EXPECT_EQ(records(files.renameLog), forward);
}

TEST_F(Undo, APartialFailureKeepsTheReversalsThatWorkedAndLogsTheRest) {
    folder.write(u"files/abc1.txt");
    folder.write(u"files/abc2.txt");
    runOnFiles(u"abc", u"X");
    std::filesystem::remove(nativePath(folder.path(u"files/X2.txt")));

    const RunResult result = undo();
    EXPECT_EQ(records(files.renameLog),
              (std::vector<std::u16string>{folder.path(u"files/X1.txt") + u" -> " +
                                           folder.path(u"files/abc1.txt")}));
    EXPECT_EQ(readRenameLog(files.errorLog).records,
              (std::vector<RenameRecord>{
                  {folder.path(u"files/X2.txt"), folder.path(u"files/abc2.txt")}}));
    ASSERT_EQ(result.outcomes.size(), 2u);
    EXPECT_EQ(result.outcomes[0].failure, Failure::Missing);
    EXPECT_FALSE(folder.exists(u"yolt.und.ini"));
    EXPECT_EQ(runMessageFor(result), RunMessage::Errors);
    EXPECT_EQ(result.buttons, (LogButtons{true, true, true}));
}

// With the folder away for a while, every reversal fails; the run can still be undone later.
TEST_F(Undo, WhenEveryReversalFailsTheRenameLogStays) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");
    const std::string log = folder.read(u"yolt.log.ini");
    std::filesystem::rename(nativePath(folder.path(u"files")), nativePath(folder.path(u"away")));
    const RunResult result = undo();
    EXPECT_EQ(folder.read(u"yolt.log.ini"), log);
    EXPECT_TRUE(folder.exists(u"yolt.err.ini"));
    EXPECT_EQ(runMessageFor(result), RunMessage::Errors);
    EXPECT_EQ(result.buttons, (LogButtons{true, true, true}));

    std::filesystem::rename(nativePath(folder.path(u"away")), nativePath(folder.path(u"files")));
    EXPECT_EQ(undo().renamed, 1);
    EXPECT_TRUE(folder.exists(u"files/abc1.txt"));
}

TEST_F(Undo, WithoutARenameLogDoesNothingButClearTheErrorLog) {
    folder.write(u"yolt.err.ini", "[0]\r\nold=a\r\nnew=b\r\n");
    folder.write(u"files/abc1.txt");
    const RunResult result = undo();
    EXPECT_EQ(result.refusal, RunResult::Refusal::NothingToUndo);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/abc1.txt"}));
    EXPECT_EQ(runMessageFor(result), RunMessage::None);
    EXPECT_EQ(result.buttons, (LogButtons{false, false, false}));
}

TEST_F(Undo, ARecordWithMissingKeysFailsWithTwoEmptyPaths) {
    folder.write(u"yolt.log.ini", "[0]\r\n[n]\r\nn=1\r\n");
    const RunResult result = undo();
    EXPECT_EQ(readRenameLog(files.errorLog).records, (std::vector<RenameRecord>{{u"", u""}}));
    ASSERT_EQ(result.outcomes.size(), 1u);
    EXPECT_EQ(result.outcomes[0].failure, Failure::InvalidRecord);
}

TEST_F(Undo, AnUndoWhileAnotherWorksIsRefusedAndTouchesNothing) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");
    const std::string log = folder.read(u"yolt.log.ini");
    const FileLock other = FileLock::tryAcquire(files.lock);
    const RunResult result = undo();
    EXPECT_EQ(result.refusal, RunResult::Refusal::Busy);
    EXPECT_EQ(runMessageFor(result), RunMessage::Busy);
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/X1.txt", u"yolt.lock", u"yolt.log.ini"}));
    EXPECT_EQ(folder.read(u"yolt.log.ini"), log);
}

}  // namespace
}  // namespace yolt

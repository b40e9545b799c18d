#include "batch/undo.h"

#include <gtest/gtest.h>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class Undo : public ::testing::Test {
  protected:
    void runOnFiles(std::u16string_view search, std::u16string_view replace) {
        const RunResult result = runRename({.search = std::u16string(search),
                                            .replace = std::u16string(replace),
                                            .paths = {folder.path(u"files")},
                                            .files = files});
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
    EXPECT_EQ(result.renamed, 0);
    EXPECT_EQ(result.failed, 1);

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
}

TEST_F(Undo, ARecordWithMissingKeysFailsWithTwoEmptyPaths) {
    folder.write(u"yolt.log.ini", "[0]\r\n[n]\r\nn=1\r\n");
    const RunResult result = undo();
    EXPECT_EQ(readRenameLog(files.errorLog).records, (std::vector<RenameRecord>{{u"", u""}}));
    ASSERT_EQ(result.outcomes.size(), 1u);
    EXPECT_EQ(result.outcomes[0].failure, Failure::InvalidRecord);
}

// A run where one file takes the name another has just given up is undone last record first, and
// redone likewise; so is the log of such a run cut short by a kill, which has no count.
TEST_F(Undo, AChainOfRenamesIsUndoneAndRedoneWhole) {
    const auto bak = folder.write(u"files/r.bak", "1");
    const auto bakBak = folder.write(u"files/r.bak.bak", "2");
    // r.bak -> r, r.bak.bak -> r.bak
    const RunResult run =
        runRename({.search = u".bak", .replace = u"", .paths = {bak, bakBak}, .files = files});
    ASSERT_EQ(run.renamed, 2);
    const auto renamed = folder.files();
    const RunResult back = undo();
    EXPECT_EQ(back.failed, 0);
    EXPECT_EQ(folder.read(u"files/r.bak"), "1");
    EXPECT_EQ(folder.read(u"files/r.bak.bak"), "2");
    EXPECT_EQ(undo().failed, 0);
    EXPECT_EQ(folder.files(), renamed);

    // The same run as a kill leaves it: both renames made, no count.
    folder.write(u"yolt.log.ini",
                 toUtf8(u"[0]\r\nold=" + bak + u"\r\nnew=" + folder.path(u"files/r") +
                        u"\r\n[1]\r\nold=" + bakBak + u"\r\nnew=" + bak + u"\r\n"));
    const RunResult killed = undo();
    EXPECT_EQ(killed.renamed, 2);
    EXPECT_EQ(killed.failed, 0);
    EXPECT_EQ(folder.read(u"files/r.bak"), "1");
    EXPECT_EQ(folder.read(u"files/r.bak.bak"), "2");
}

// An undo that could not be redone renames nothing: without its scratch file it does not start.
TEST_F(Undo, WithoutItsScratchFileTheUndoRenamesNothingAndKeepsTheLog) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");
    const std::string log = folder.read(u"yolt.log.ini");
    folder.write(u"yolt.und.ini/in the way");
    const RunResult result = undo();
    EXPECT_EQ(result.refusal, RunResult::Refusal::NoScratch);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->path, files.undoScratch);
    EXPECT_TRUE(result.problem->system);
    EXPECT_TRUE(folder.exists(u"files/X1.txt"));
    EXPECT_EQ(folder.read(u"yolt.log.ini"), log);

    std::filesystem::remove_all(nativePath(files.undoScratch));
    EXPECT_EQ(undo().renamed, 1);
    EXPECT_EQ(undo().renamed, 1);  // and the redo
    EXPECT_TRUE(folder.exists(u"files/X1.txt"));
}

// A log that cannot be read, or holds nothing to undo, is kept as it is and reported; the error
// log left is this undo's (none), not the run's before.
TEST_F(Undo, ALogItCannotUseIsKeptAndReported) {
    struct Case {
        const char* name;
        std::string log;  // "" for a folder in the log's place
        RunResult::Refusal refusal;
    };
    const Case cases[] = {
        {"a folder", "", RunResult::Refusal::LogUnreadable},
        {"junk", "\xEF\xBB\xBFnot a log at all\r\n", RunResult::Refusal::LogDamaged},
        {"a negative count", "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=-1\r\n",
         RunResult::Refusal::LogDamaged},
        {"a count of no records", "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=0\r\n",
         RunResult::Refusal::LogDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder place;
        const ProgramFiles own = deriveProgramFiles(place.path(u"yolt.exe"));
        place.write(u"yolt.err.ini", "[0]\r\nold=x\r\nnew=y\r\n");
        if (c.log.empty()) {
            place.write(u"yolt.log.ini/inside");
        } else {
            place.write(u"yolt.log.ini", c.log);
        }
        const RunResult result = undoLast({own, {}});
        EXPECT_EQ(result.refusal, c.refusal);
        ASSERT_TRUE(result.problem);
        EXPECT_EQ(result.problem->path, own.renameLog);
        EXPECT_FALSE(place.exists(u"yolt.err.ini"));
        if (!c.log.empty()) {
            EXPECT_EQ(place.read(u"yolt.log.ini"), c.log);
        }
    }
}

TEST_F(Undo, RecordsTheCountNamesButTheLogLacksAreReported) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");
    const RenameRecord record = readRenameLog(files.renameLog).records.at(0);
    folder.write(u"yolt.log.ini", toUtf8(u"[0]\r\nold=" + record.oldPath + u"\r\nnew=" +
                                         record.newPath + u"\r\n[n]\r\nn=3\r\n"));
    const RunResult result = undo();
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(result.missingRecords, 2);
}

// The system would cut a path short at a NUL, and rename another file than the one named.
TEST_F(Undo, ARecordWithANulIsRefused) {
    folder.write(u"files/a");
    const std::u16string cut = folder.path(u"files/a") + u'\0' + u"b";
    folder.write(u"yolt.log.ini", toUtf8(u"[0]\r\nold=" + folder.path(u"files/c") + u"\r\nnew=" +
                                         cut + u"\r\n[n]\r\nn=1\r\n"));
    const RunResult result = undo();
    ASSERT_EQ(result.outcomes.size(), 1u);
    EXPECT_EQ(result.outcomes[0].failure, Failure::InvalidRecord);
    EXPECT_TRUE(folder.exists(u"files/a"));
    EXPECT_FALSE(folder.exists(u"files/c"));
}

// A run killed after writing its log but before that log took the old one's place: the undo
// gives back the last change that really happened.
TEST_F(Undo, ARunsLogLeftBesideTheOldOneIsTakenUpOnlyWhenItsFirstRenameWasMade) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");  // the previous run: abc1 -> X1
    const std::u16string pending = u"[0]\r\nold=" + folder.path(u"files/X1.txt") + u"\r\nnew=" +
                                   folder.path(u"files/Y1.txt") + u"\r\n";
    folder.write(u"yolt.new.ini", toUtf8(pending));
    EXPECT_EQ(undo().renamed, 1);  // X1 was never renamed to Y1: the previous run is undone
    EXPECT_TRUE(folder.exists(u"files/abc1.txt"));
    EXPECT_FALSE(folder.exists(u"yolt.new.ini"));

    EXPECT_EQ(undo().renamed, 1);  // redone: X1 again
    std::filesystem::rename(nativePath(folder.path(u"files/X1.txt")),
                            nativePath(folder.path(u"files/Y1.txt")));
    folder.write(u"yolt.new.ini", toUtf8(pending));
    EXPECT_EQ(undo().renamed, 1);  // this time it was made: that is what is undone
    EXPECT_TRUE(folder.exists(u"files/X1.txt"));
    EXPECT_FALSE(folder.exists(u"yolt.new.ini"));
}

}  // namespace
}  // namespace yolt

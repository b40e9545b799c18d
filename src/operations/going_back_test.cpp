#include "operations/going_back.h"

#include <gtest/gtest.h>

#include <fstream>

#include "batch/killed_run.h"
#include "batch/log_file.h"
#include "batch/real_disk.h"
#include "operations/renaming.h"
#include "store/profile_store.h"
#include "testing/temp_folder.h"

namespace yolt::operations {
namespace {

class GoingBack : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write(u"files/abc1.txt", "1");
        folder.write(u"files/abc2.txt", "2");
        folder.write(u"files/other.txt", "3");
    }

    Report runOnFiles(std::u16string_view search, std::u16string_view replace) const {
        return run({.search = std::u16string(search),
                    .replace = std::u16string(replace),
                    .paths = {folder.path(u"files")},
                    .files = files});
    }

    // Three runs over the same files: abc → X → Y → Z.
    void threeRuns() const {
        ASSERT_EQ(runOnFiles(u"abc", u"X").result.renamed, 2);
        ASSERT_EQ(runOnFiles(u"X", u"Y").result.renamed, 2);
        ASSERT_EQ(runOnFiles(u"Y", u"Z").result.renamed, 2);
    }

    std::vector<std::u16string> names(std::u16string_view mark) const {
        const std::u16string m(mark);
        return {u"files/" + m + u"1.txt", u"files/" + m + u"2.txt", u"files/other.txt"};
    }

    std::vector<std::u16string> userFiles() const {
        std::vector<std::u16string> all;
        for (const std::u16string& name : folder.files()) {
            if (name.starts_with(u"files/")) {
                all.push_back(name);
            }
        }
        return all;
    }

    std::vector<bool> undoneStates() const {
        std::vector<bool> states;
        for (const PastRun& run : pastRuns(files)) {
            states.push_back(run.undone);
        }
        return states;
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
};

TEST_F(GoingBack, ThreeRunsUndoneBackToTheFirstGiveEveryFirstNameAndRedoTakesThemForward) {
    threeRuns();
    const std::vector<PastRun> runs = pastRuns(files);
    ASSERT_EQ(runs.size(), 3u);
    const char16_t* const searches[] = {u"Y", u"X", u"abc"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].number, static_cast<int>(i) + 1);
        ASSERT_TRUE(runs[i].description);
        EXPECT_EQ(runs[i].description->search, searches[i]);
        EXPECT_EQ(runs[i].renamed, 2);
        EXPECT_FALSE(runs[i].undone);
    }

    const Report back = undoTo({.files = files, .number = 3});
    EXPECT_EQ(back.ending, Ending::Success);
    EXPECT_EQ(back.result.renamed, 6);
    EXPECT_EQ(back.result.direction, UndoDirection::Undo);
    EXPECT_EQ(userFiles(), names(u"abc"));
    EXPECT_EQ(folder.read(u"files/abc1.txt"), "1");
    EXPECT_EQ(undoneStates(), (std::vector<bool>{true, true, true}));
    // Nothing more to undo there.
    EXPECT_EQ(undoTo({.files = files, .number = 3}).ending, Ending::Nothing);

    // The other way: runs 3, 2 and 1, the earliest first.
    const Report forward = redoTo({.files = files, .number = 3});
    EXPECT_EQ(forward.ending, Ending::Success);
    EXPECT_EQ(forward.result.renamed, 6);
    EXPECT_EQ(forward.result.direction, UndoDirection::Redo);
    EXPECT_EQ(userFiles(), names(u"Z"));
    EXPECT_EQ(undoneStates(), (std::vector<bool>{false, false, false}));
    // Back to run 2, and forward again from there.
    EXPECT_EQ(undoTo({.files = files, .number = 2}).result.renamed, 4);
    EXPECT_EQ(userFiles(), names(u"X"));
    EXPECT_EQ(undoneStates(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(redoTo({.files = files, .number = 2}).result.renamed, 4);
    EXPECT_EQ(userFiles(), names(u"Z"));
}

TEST_F(GoingBack, APlainUndoTogglesTheLastRunAndAddsNoRun) {
    threeRuns();
    ASSERT_EQ(undo({.files = files}).result.renamed, 2);
    EXPECT_EQ(userFiles(), names(u"Y"));
    EXPECT_EQ(undoneStates(), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(undo({.files = files}).result.renamed, 2);
    EXPECT_EQ(userFiles(), names(u"Z"));
    EXPECT_EQ(undoneStates(), (std::vector<bool>{false, false, false}));
    // Undoing back from there passes over run 1 once it stands undone.
    ASSERT_EQ(undo({.files = files}).result.renamed, 2);
    EXPECT_EQ(undoTo({.files = files, .number = 2}).result.renamed, 2);
    EXPECT_EQ(userFiles(), names(u"X"));
}

TEST_F(GoingBack, ARunBeyondTheHistoryIsRefusedAndTouchesNothing) {
    threeRuns();
    const std::string log = folder.read(u"yolt.log.ini");
    for (const int number : {0, 4, 100}) {
        SCOPED_TRACE(number);
        for (const bool back : {true, false}) {
            const GoBackRequest request{.files = files, .number = number};
            const Report refused = back ? undoTo(request) : redoTo(request);
            EXPECT_EQ(refused.ending, Ending::NoSuchRun);
            EXPECT_EQ(refused.result.refusal, RunResult::Refusal::NoSuchRun);
            ASSERT_EQ(refused.notices.size(), 1u);
            EXPECT_EQ(refused.notices[0].count, 3);
        }
    }
    EXPECT_EQ(userFiles(), names(u"Z"));
    EXPECT_EQ(folder.read(u"yolt.log.ini"), log);
}

// A file no longer under the name a run gave it fails with its reason; the other files go back,
// and nothing else is done to it.
TEST_F(GoingBack, AFileRenamedSinceFailsAloneAndTheOthersGoBack) {
    threeRuns();
    folder.write(u"files/mine.txt", "1");
    std::filesystem::remove(nativePath(folder.path(u"files/Z1.txt")));
    const Report back = undoTo({.files = files, .number = 3});
    EXPECT_EQ(back.ending, Ending::Failure);
    EXPECT_EQ(back.result.renamed, 3);
    EXPECT_EQ(back.result.failed, 3);
    for (const FileOutcome& outcome : back.result.outcomes) {
        if (!outcome.renamed()) {
            EXPECT_EQ(outcome.failure, Failure::Missing);
            EXPECT_NE(outcome.path.find(u"1.txt"), std::u16string::npos);
        }
    }
    EXPECT_EQ(userFiles(), (std::vector<std::u16string>{u"files/abc2.txt", u"files/mine.txt",
                                                        u"files/other.txt"}));
}

// A rename log of an older version, alone and without what its run was, is run 1.
TEST_F(GoingBack, AnOldSingleLogWithoutAHistoryIsRunOne) {
    const std::u16string a = folder.path(u"files/abc1.txt");
    const std::u16string x = folder.path(u"files/X1.txt");
    std::filesystem::rename(nativePath(a), nativePath(x));
    std::string bytes;
    LogFile::appendRecord(bytes, 0, a, x);
    bytes += LogFile::countSection(1, LogDirection::Unknown);
    ASSERT_TRUE(LogFile::replace(files.renameLog, bytes));

    const std::vector<PastRun> runs = pastRuns(files);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].description);
    EXPECT_EQ(runs[0].renamed, 1);
    EXPECT_FALSE(runs[0].undone);
    EXPECT_EQ(undoTo({.files = files, .number = 1}).result.renamed, 1);
    EXPECT_TRUE(folder.exists(u"files/abc1.txt"));
    // The next run keeps it in the history.
    EXPECT_EQ(runOnFiles(u"abc", u"X").result.renamed, 2);
    EXPECT_EQ(pastRuns(files).size(), 2u);
    EXPECT_EQ(undoTo({.files = files, .number = 2}).result.renamed, 2);
    EXPECT_EQ(userFiles(), names(u"abc"));
}

// An entry damaged by hand is listed as damaged, with its path; the way back stops there, and
// the runs after it are still undone and redone.
TEST_F(GoingBack, AHandDamagedEntryIsRefusedWithItsNameAndTheOthersStillServe) {
    threeRuns();
    const std::vector<PastRun> before = pastRuns(files);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(before[1].entry);
    const std::u16string damaged = before[1].log;
    {
        std::ofstream out(nativePath(damaged), std::ios::binary | std::ios::trunc);
        out << "[n]\r\nn=lots\r\n";
    }
    const std::vector<PastRun> runs = pastRuns(files);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].status, RenameLog::Status::Damaged);
    EXPECT_EQ(runs[1].log, damaged);
    EXPECT_EQ(runs[2].status, RenameLog::Status::Read);

    const Report back = undoTo({.files = files, .number = 3});
    EXPECT_EQ(back.result.refusal, RunResult::Refusal::LogDamaged);
    EXPECT_EQ(back.result.renamed, 2);  // run 1, before the damaged one
    ASSERT_FALSE(back.notices.empty());
    EXPECT_EQ(back.notices[0].word, Word::LogDamaged);
    EXPECT_EQ(back.notices[0].path, damaged);
    EXPECT_EQ(userFiles(), names(u"Y"));
    EXPECT_EQ(redoTo({.files = files, .number = 1}).result.renamed, 2);
    EXPECT_EQ(userFiles(), names(u"Z"));
}

TEST_F(GoingBack, TheHistoryKeepsTheLastHundredRunsAndDropsTheOldestFirst) {
    // Ninety-nine entries of runs long gone, as earlier runs left them.
    folder.makeFolder(u"yolt.history");
    for (int entry = 1; entry <= kKeptRuns - 1; ++entry) {
        std::string bytes = LogFile::runSection({.time = u"2026-01-01 00:00:00",
                                                 .search = u"old" + decimalName(entry),
                                                 .replace = u"x"});
        LogFile::appendRecord(bytes, 0, folder.path(u"gone/a"), folder.path(u"gone/b"));
        bytes += LogFile::countSection(1, LogDirection::Forward);
        ASSERT_TRUE(LogFile::replace(historyLog(files, entry), bytes));
    }
    ASSERT_EQ(runOnFiles(u"abc", u"X").result.renamed, 2);
    EXPECT_EQ(pastRuns(files).size(), static_cast<std::size_t>(kKeptRuns));
    ASSERT_EQ(runOnFiles(u"X", u"Y").result.renamed, 2);
    const std::vector<PastRun> runs = pastRuns(files);
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(kKeptRuns));
    EXPECT_EQ(runs[0].description->search, u"X");
    EXPECT_EQ(runs[1].description->search, u"abc");
    EXPECT_EQ(runs[2].description->search, u"old99");
    EXPECT_EQ(runs.back().description->search, u"old2");  // old1 went
    EXPECT_FALSE(folder.exists(u"yolt.history/1.ini"));
}

// The history's files are the program's own: a run over them renames none, and says why.
TEST_F(GoingBack, ARunOverTheHistoryFolderRenamesNoneOfItsLogs) {
    threeRuns();
    const std::vector<std::u16string> before = folder.files();
    const Report report = run({.search = u".ini",
                               .replace = u".txt",
                               .paths = {folder.path(u"yolt.history")},
                               .files = files});
    EXPECT_EQ(report.result.renamed, 0);
    ASSERT_EQ(report.result.failed, 2);
    for (const FileOutcome& outcome : report.result.outcomes) {
        EXPECT_EQ(outcome.failure, Failure::OwnFile);
    }
    std::vector<std::u16string> after = folder.files();
    std::erase(after, u"yolt.err.ini");  // which says why
    EXPECT_EQ(after, before);
    EXPECT_EQ(pastRuns(files).size(), 3u);
}

// What a run killed around the move of the previous log into the history leaves is settled by
// the next one: the move is finished when the run changed something, and taken back when not.
TEST_F(GoingBack, ARunKilledAroundTheMoveIntoTheHistoryIsSettledWithNoRunLostOrDoubled) {
    struct Case {
        const char* name;
        bool renamed;  // the killed run's first file stands under its new name
        bool moved;    // the previous log had gone into the history
    };
    const Case cases[] = {
        {"renamed, the previous log still in place", true, false},
        {"renamed, the previous log moved", true, true},
        {"nothing renamed, the previous log moved", false, true},
        {"nothing renamed, the previous log in place", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder place;
        place.write(u"files/abc1.txt");
        const ProgramFiles own = deriveProgramFiles(place.path(u"yolt.exe"));
        ASSERT_EQ(
            run({.search = u"abc", .replace = u"X", .paths = {place.path(u"files")}, .files = own})
                .result.renamed,
            1);
        const std::string previous = place.read(u"yolt.log.ini");
        // The killed run's log, as it wrote it before its first rename: X1 → Y1.
        const std::u16string x = place.path(u"files/X1.txt");
        const std::u16string y = place.path(u"files/Y1.txt");
        std::string bytes =
            LogFile::runSection({.time = u"t", .search = u"X", .replace = u"Y", .replaces = 1});
        LogFile::appendRecord(bytes, 0, x, y);
        ASSERT_TRUE(LogFile::replace(own.pendingLog, bytes));
        if (c.renamed) {
            std::filesystem::rename(nativePath(x), nativePath(y));
        }
        if (c.moved) {
            ASSERT_TRUE(makeFolder(own.history) == SystemError{});
            ASSERT_TRUE(moveIntoHistory(own, 1));
        }
        RealDisk disk;
        EXPECT_FALSE(settlePendingLog(own, disk));
        EXPECT_FALSE(place.exists(u"yolt.new.ini"));
        const std::vector<PastRun> runs = pastRuns(own);
        ASSERT_EQ(runs.size(), c.renamed ? 2u : 1u);
        EXPECT_EQ(runs.back().description->search, u"abc");
        EXPECT_EQ(place.read(c.renamed ? u"yolt.history/1.ini" : u"yolt.log.ini"), previous);
        // Going back across both gives the first name.
        EXPECT_EQ(undoTo({.files = own, .number = static_cast<int>(runs.size())}).ending,
                  Ending::Success);
        EXPECT_TRUE(place.exists(u"files/abc1.txt"));
    }
}

}  // namespace
}  // namespace yolt::operations

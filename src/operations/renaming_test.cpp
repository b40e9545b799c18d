#include "operations/renaming.h"

#include <gtest/gtest.h>

#include "operations/tables.h"
#include "platform/file_lock.h"
#include "store/profile_store.h"
#include "testing/temp_folder.h"

namespace yolt::operations {
namespace {

class Renaming : public ::testing::Test {
  protected:
    RunRequest request(std::u16string_view search, std::u16string_view replace) const {
        return {.search = std::u16string(search),
                .replace = std::u16string(replace),
                .paths = {folder.path(u"files")},
                .files = files};
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
};

// The dialog loaded its tables when it opened; a command line run made meanwhile is in the
// settings file, and the dialog's own run adds to the history as it stands there then.
TEST_F(Renaming, ARunKeepsTheHistoryOfARunMadeSinceTheTablesWereLoaded) {
    folder.write(u"files/abc1");
    folder.write(u"files/def1");
    ASSERT_TRUE(writeText(files.settings, u"fnd", u"00", u"first", ValueForm::Quoted));
    ASSERT_TRUE(writeInt(files.settings, u"fnd", u"n", 1));
    const Tables opened = loadTables(files);
    ASSERT_EQ(shownSearches(opened.history), std::vector<std::u16string>{u"first"});

    const Report other = run(request(u"abc", u"X"));
    ASSERT_EQ(other.result.renamed, 1);
    const Report own = run(request(u"def", u"Y"));
    ASSERT_EQ(own.result.renamed, 1);

    const std::vector<std::u16string> searches = {u"def", u"abc", u"first"};
    const std::vector<std::u16string> replacements = {u"Y", u"X"};
    ASSERT_TRUE(own.history);
    EXPECT_TRUE(own.historyWritten);
    EXPECT_EQ(shownSearches(*own.history), searches);
    EXPECT_EQ(shownReplacements(*own.history), replacements);
    const Tables now = loadTables(files);
    EXPECT_EQ(shownSearches(now.history), searches);
    EXPECT_EQ(shownReplacements(now.history), replacements);
}

// Only a run that renamed something goes into the history; a preview never does.
TEST_F(Renaming, OnlyARunThatRenamedSomethingIsRemembered) {
    folder.write(u"files/abc1");
    const Report previewed = preview(request(u"abc", u"X"));
    EXPECT_EQ(previewed.result.renamed, 1);
    EXPECT_FALSE(previewed.history);
    const Report nothing = run(request(u"zzz", u"X"));
    EXPECT_FALSE(nothing.history);
    EXPECT_FALSE(folder.exists(u"yolt.ini"));
}

// A settings file that cannot be written leaves the run done and logged; the report says so.
TEST_F(Renaming, AHistoryThatCannotBeWrittenIsReported) {
    folder.write(u"files/abc1");
    folder.makeFolder(u"yolt.ini");
    const Report report = run(request(u"abc", u"X"));
    EXPECT_EQ(report.result.renamed, 1);
    EXPECT_FALSE(report.historyWritten);
    EXPECT_EQ(report.ending, Ending::Success);
}

// The buttons follow the files the run or the undo leaves.
TEST_F(Renaming, TheButtonsFollowTheLogsLeft) {
    folder.write(u"files/ab.txt");
    folder.write(u"files/cb.txt");
    const Report errors = run(request(u"\\1-1", u""));  // both become "b.txt"
    EXPECT_EQ(errors.buttons, (LogButtons{.showLog = true, .showErrors = true, .undo = true}));
    const Report undone = undo({.files = files});
    EXPECT_EQ(undone.buttons, (LogButtons{.showLog = true, .showErrors = false, .undo = true}));
    EXPECT_EQ(undone.result.renamed, 1);
    std::filesystem::remove(nativePath(files.renameLog));
    const Report nothing = undo({.files = files});
    EXPECT_EQ(nothing.ending, Ending::Nothing);
    EXPECT_EQ(nothing.buttons, LogButtons{});
}

TEST_F(Renaming, ASecondRunOrUndoWhileOneWorksIsRefusedAndTouchesNothing) {
    folder.write(u"yolt.err.ini", "[0]\r\n");
    folder.write(u"files/abc");
    const FileLock other = FileLock::tryAcquire(files.lock);
    ASSERT_EQ(other.status(), FileLock::Status::Held);
    for (const Report& report : {run(request(u"abc", u"X")), undo({.files = files})}) {
        EXPECT_EQ(report.result.refusal, RunResult::Refusal::Busy);
        EXPECT_EQ(report.message, Word::BusyMessage);
        EXPECT_EQ(report.ending, Ending::Failure);
        EXPECT_FALSE(report.buttons);
    }
    EXPECT_EQ(undo({.files = files}).result.command, RunResult::Command::Undo);
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/abc", u"yolt.err.ini", u"yolt.lock"}));
}

// Texts that are no rule are told as such whoever holds the files: the user can mend them at once.
TEST_F(Renaming, ARuleIsJudgedBeforeTheLockIsAskedFor) {
    folder.write(u"files/abc");
    const FileLock other = FileLock::tryAcquire(files.lock);
    const Report report = run(request(u"\\0", u"X"));
    EXPECT_EQ(report.result.refusal, RunResult::Refusal::Rule);
    EXPECT_EQ(report.message, Word::FormatMessage);
    EXPECT_EQ(report.ending, Ending::BadRule);
}

// Without a lock file the logs could not be written either: nothing is renamed, and the report
// names the file.
TEST_F(Renaming, ALockThatCannotBeMadeRefusesTheRunAndSaysWhich) {
    folder.write(u"files/abc");
    folder.makeFolder(u"yolt.lock/inside");
    const Report report = run(request(u"abc", u"X"));
    EXPECT_EQ(report.result.refusal, RunResult::Refusal::NoLock);
    ASSERT_EQ(report.notices.size(), 1u);
    EXPECT_EQ(report.notices[0].word, Word::NoLock);
    EXPECT_EQ(report.notices[0].path, files.lock);
    EXPECT_TRUE(report.notices[0].system);
    EXPECT_EQ(report.message, Word::ErrorsMessage);
    EXPECT_TRUE(folder.exists(u"files/abc"));
}

TEST_F(Renaming, TheTablesOfASettingsFileThatCannotBeReadAreEmptyAndSaySo) {
    folder.makeFolder(u"yolt.ini/inside");
    const Tables tables = loadTables(files);
    ASSERT_TRUE(tables.unreadable);
    EXPECT_EQ(tables.unreadable->path, files.settings);
    EXPECT_TRUE(tables.candidates.slots[0].empty());
    EXPECT_FALSE(loadTables(programFilesAt(folder.path(u"none"))).unreadable);
}

}  // namespace
}  // namespace yolt::operations

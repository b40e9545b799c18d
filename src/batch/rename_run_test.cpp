/*
 * Runs whole batches through runRename and compares three things: the result's counts and
 * outcomes, the files left in a temporary folder, and the exact content of the rename and error
 * logs. Tests that need a refusal, a stop at a set moment or a look between two steps pass a disk
 * of their own; the others use the real one. Many start from a log written by hand as the previous
 * run's, because a run may replace it only once one of its own renames has been made.
 */
#include "batch/rename_run.h"

#include <gtest/gtest.h>

#include "batch/file_list.h"
#include "batch/rename_log.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "store/ini_encoding.h"
#include "testing/faulty_disk.h"
#include "testing/memory_disk.h"
#include "testing/temp_folder.h"

namespace yolt {

// GoogleTest finds this through the namespace of RenameRecord, so it has to stand outside the
// unnamed namespace below. With it a failed comparison shows readable paths.
void PrintTo(const RenameRecord& record, std::ostream* out) {
    *out << toUtf8(record.oldPath) << " -> " << toUtf8(record.newPath);
}

namespace {

// A whole log file we create: UTF-16LE with its mark on Windows, UTF-8 on Linux.
std::string fileBytes(std::u16string_view text) {
    return std::string(byteOrderMark(newIniEncoding())) + encodeIni(newIniEncoding(), text);
}

class RenameRun : public ::testing::Test {
  protected:
    RunResult run(std::u16string_view search, std::u16string_view replace,
                  std::vector<std::u16string> paths) {
        return runRename(request(search, replace, std::move(paths)));
    }

    // Everything not set here keeps its default: no stop, no progress, and the limit of
    // kFirstRefusedFileCount files. Tests that need more change the returned request, or pass it
    // to runRename with a disk of their own.
    RunRequest request(std::u16string_view search, std::u16string_view replace,
                       std::vector<std::u16string> paths) const {
        return {.search = std::u16string(search),
                .replace = std::u16string(replace),
                .paths = std::move(paths),
                .files = files};
    }

    // Reads the file anew at each call, so a test can also call it in the middle of a run to see
    // what the log holds at that moment.
    std::vector<RenameRecord> records(const std::u16string& log) const {
        return readRenameLog(log).records;
    }

    TempFolder folder;
    // Needs folder, which must therefore be declared before it. The program file itself is not
    // created; only its path is used, to place the logs in the temporary folder.
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
};

TEST_F(RenameRun, RenamesEveryTargetAndLogsEachRenameAsItHappened) {
    const auto a = folder.write(u"files/abc1.txt", "1");
    const auto b = folder.write(u"files/abc2.txt", "2");
    const auto other = folder.write(u"files/zzz.txt", "3");
    const RunResult result = run(u"abc", u"X", {a, b, other});
    EXPECT_EQ(result.renamed, 2);
    EXPECT_EQ(result.failed, 0);
    // zzz.txt does not match the rule, so it is counted here but gets no outcome: two outcomes for
    // three files.
    EXPECT_EQ(result.notTarget, 1);
    ASSERT_EQ(result.outcomes.size(), 2u);
    EXPECT_EQ(result.outcomes[1].path, b);
    EXPECT_EQ(result.outcomes[1].newPath, folder.path(u"files/X2.txt"));
    // The whole folder is listed, so this also shows that a run without failures leaves no error
    // log and no scratch file.
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/X1.txt", u"files/X2.txt",
                                                           u"files/zzz.txt", u"yolt.log.ini"}));
    EXPECT_EQ(folder.read(u"files/X1.txt"), "1");
    const std::u16string expected =
        u"[0]\r\nold=" + a + u"\r\nnew=" + folder.path(u"files/X1.txt") + u"\r\n[1]\r\nold=" + b +
        u"\r\nnew=" + folder.path(u"files/X2.txt") + u"\r\n[n]\r\nn=2\r\ndirection=forward\r\n";
    EXPECT_EQ(folder.read(u"yolt.log.ini"), fileBytes(expected));
}

TEST_F(RenameRun, EachRunsLogHoldsOnlyItsOwnRecords) {
    const auto a1 = folder.write(u"files/abc1.txt");
    const auto a2 = folder.write(u"files/abc2.txt");
    EXPECT_EQ(run(u"abc", u"X", {a1, a2}).renamed, 2);
    EXPECT_EQ(records(files.renameLog).size(), 2u);
    const auto b = folder.write(u"files/def.txt");
    EXPECT_EQ(run(u"def", u"Y", {b}).renamed, 1);
    // The second run numbers its record from 0 again and counts n=1, although the first run left
    // two records in the same file.
    EXPECT_EQ(folder.read(u"yolt.log.ini"),
              fileBytes(u"[0]\r\nold=" + b + u"\r\nnew=" + folder.path(u"files/Y.txt") +
                        u"\r\n[n]\r\nn=1\r\ndirection=forward\r\n"));
}

TEST_F(RenameRun, TwoNamesToOneRenamesTheFirstAndLogsTheSecondAsAnError) {
    const auto a = folder.write(u"files/ab.txt", "a");
    const auto c = folder.write(u"files/cb.txt", "c");
    const RunResult result = run(u"\\1-1", u"", {a, c});  // both become "b.txt"
    // The contents tell the two files apart: "a" under the new name shows that the first file got
    // it and that the second did not overwrite it.
    EXPECT_EQ(folder.read(u"files/b.txt"), "a");
    EXPECT_EQ(folder.read(u"files/cb.txt"), "c");
    ASSERT_EQ(result.outcomes.size(), 2u);
    // Not TargetExists: the name was free on disk when the run began and was claimed by the run's
    // own first rename.
    EXPECT_EQ(result.outcomes[1].failure, Failure::TakenByEarlier);
    EXPECT_EQ(records(files.errorLog),
              (std::vector<RenameRecord>{{c, folder.path(u"files/b.txt")}}));
    EXPECT_EQ(folder.read(u"yolt.err.ini"),
              fileBytes(u"[0]\r\nold=" + c + u"\r\nnew=" + folder.path(u"files/b.txt") +
                        u"\r\nreason=taken_by_earlier\r\n"));
    EXPECT_FALSE(readRenameLog(files.errorLog).finished);  // the error log has no count
    EXPECT_EQ(records(files.renameLog).size(), 1u);
}

TEST_F(RenameRun, AFileGivenTwiceFailsTheSecondTime) {
    const auto a = folder.write(u"files/a1.txt");
    // Both entries are planned as a1.txt to b1.txt before anything is renamed. The first rename
    // vacates a1.txt, so the second is reported as already renamed rather than as a missing file.
    const RunResult result = run(u"a", u"b", {a, a});
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.outcomes[1].failure, Failure::AlreadyRenamed);
    EXPECT_EQ(records(files.errorLog)[0].oldPath, a);
}

TEST_F(RenameRun, ARunThatRenamesNothingKeepsTheUndoOfTheRunBefore) {
    folder.write(u"yolt.log.ini", "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=1\r\n");
    folder.write(u"yolt.err.ini", "[0]\r\n");
    folder.makeFolder(u"files");
    // An empty folder, a path that does not exist and an empty path: none of them yields a target,
    // and none of them makes the run a refused one.
    const RunResult result =
        run(u"abc", u"X", {folder.path(u"files"), folder.path(u"nothing"), u""});
    EXPECT_EQ(folder.read(u"yolt.log.ini"), "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=1\r\n");
    EXPECT_FALSE(folder.exists(u"yolt.err.ini"));  // the error log is this run's own
    EXPECT_EQ(result.renamed, 0);
    EXPECT_EQ(result.refusal, RunResult::Refusal::None);
}

TEST_F(RenameRun, ARuleThatDoesNotParseTouchesNothing) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    folder.write(u"yolt.err.ini", "[0]\r\n");
    const auto a = folder.write(u"files/a.txt");
    // The rule is parsed before the old error log is deleted, so here even that log survives,
    // unlike in a run that starts and finds nothing to do.
    const RunResult result = run(u"\\0", u"X", {a});
    EXPECT_EQ(result.refusal, RunResult::Refusal::Rule);
    ASSERT_TRUE(result.ruleError);
    EXPECT_EQ(result.ruleError->message, RuleMessage::Format);
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"files/a.txt", u"yolt.err.ini", u"yolt.log.ini"}));
}

TEST_F(RenameRun, AnUnchangedNameIsStillRenamedToItselfAndLogged) {
    const auto a = folder.write(u"files/abcdef", "x");
    EXPECT_EQ(run(u"\\2-3", u"\\4", {a}).renamed, 1);
    // Renaming a file to its own name counts as a success, so the record has the same path on both
    // sides.
    EXPECT_EQ(records(files.renameLog), (std::vector<RenameRecord>{{a, a}}));
    EXPECT_EQ(folder.read(u"files/abcdef"), "x");
}

TEST_F(RenameRun, AFolderGivenWithATrailingSeparatorIsLoggedWithTheDoubledSeparator) {
    folder.write(u"files/abc.txt");
    // The walk adds a separator of its own after the one given here, and the logged paths keep
    // both, while the file is still found under the plain path.
    const std::u16string root = folder.path(u"files") + kPathSeparator;
    EXPECT_EQ(run(u"abc", u"X", {root}).renamed, 1);
    EXPECT_EQ(records(files.renameLog),
              (std::vector<RenameRecord>{
                  {root + kPathSeparator + u"abc.txt", root + kPathSeparator + u"X.txt"}}));
    EXPECT_TRUE(folder.exists(u"files/X.txt"));
}

TEST_F(RenameRun, NamesThatWouldBeEmptyLeaveTheFolderOrNotFitFailVisiblyAndStayPut) {
    const auto whole = folder.write(u"files/abc");
    const auto dots = folder.write(u"files/..a");
    const auto longName = folder.write(u"files/" + std::u16string(200, u'n'));
    // The name is emptied once by a plain search and once by a regular expression; both must end
    // as EmptyName, with the file left in place for the next run.
    EXPECT_EQ(run(u"abc", u"", {whole}).outcomes[0].failure, Failure::EmptyName);
    EXPECT_EQ(run(u"/.*/", u"", {whole}).outcomes[0].failure, Failure::EmptyName);
    // Taking the "a" out of "..a" leaves "..", which would name the parent folder.
    EXPECT_EQ(run(u"a", u"", {dots}).outcomes[0].failure, Failure::InvalidName);
    // An empty search puts the replacement in front of the name: 60 + 200 = 260 characters. The
    // name's length is checked before the path's, so the failure is NameTooLong even if the path
    // is too long as well.
    const RunResult tooLong = run(u"", std::u16string(60, u'y'), {longName});
    EXPECT_EQ(tooLong.failed, 1);
    EXPECT_EQ(tooLong.outcomes[0].failure, Failure::NameTooLong);
    const std::u16string longPath =
        folder.path(u"files/") + std::u16string(60, u'y') + std::u16string(200, u'n');
    // The error log holds the new name in full, not cut to what would fit. Only this last run's
    // record is in it, as each run deletes the error log it finds.
    EXPECT_NE(folder.read(u"yolt.err.ini").find(encodeIni(newIniEncoding(), u"new=" + longPath)),
              std::string::npos);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/..a", u"files/abc",
                                                           u"files/" + std::u16string(200, u'n'),
                                                           u"yolt.err.ini"}));
}

TEST_F(RenameRun,
       FiveThousandFilesAreRefusedBeforeAnyRenameAndFourThousandNineHundredNinetyNinePass) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    // Makes a0 to a4999, which is exactly the first count that is refused.
    for (std::size_t i = 0; i < kFirstRefusedFileCount; ++i) {
        folder.write(u"many/a" + toUtf16(std::to_string(i)));
    }
    const RunResult refused = run(u"a", u"b", {folder.path(u"many")});
    EXPECT_EQ(refused.refusal, RunResult::Refusal::TooManyFiles);
    EXPECT_TRUE(refused.outcomes.empty());
    EXPECT_EQ(folder.read(u"yolt.log.ini"), "[n]\r\nn=1\r\n");
    EXPECT_TRUE(folder.exists(u"many/a0"));

    // One file fewer brings the count to 4999, the largest that passes. The files are still named
    // a1 to a4999, since the refused run renamed none of them.
    std::filesystem::remove(nativePath(folder.path(u"many/a0")));
    EXPECT_EQ(run(u"a", u"b", {folder.path(u"many")}).renamed, 4999);
    const RenameLog log = readRenameLog(files.renameLog);
    EXPECT_EQ(log.records.size(), 4999u);
    EXPECT_TRUE(log.finished);
    EXPECT_TRUE(folder.exists(u"many/b4999"));
}

// The program's own files are never renamed, and nothing is renamed onto one.
TEST_F(RenameRun, TheProgramsOwnFilesAreLeftAlone) {
    folder.write(u"yolt.ini", "[fnd]\r\n");
    folder.write(u"yolt.log.ini", "[n]\r\nn=0\r\n");
    const auto user = folder.write(u"q.ini", "mine");
    // Replacing "q" turns q.ini into yolt.err.ini, the path of the error log. That file does not
    // exist at this point, so the refusal comes from whose name it is and not from a file in the
    // way.
    const RunResult result = run(u"q", u"yolt.err", {folder.path()});
    EXPECT_EQ(result.renamed, 0);
    ASSERT_EQ(result.outcomes.size(), 1u);
    EXPECT_EQ(result.outcomes[0].path, user);
    EXPECT_EQ(result.outcomes[0].failure, Failure::OwnFile);
    EXPECT_EQ(folder.read(u"q.ini"), "mine");

    // A rule that matches the program's files leaves them where they are.
    const RunResult matching = run(u"yolt", u"x", {folder.path()});
    // The program's files match "yolt" but are neither renamed nor counted as failed or as not a
    // target: they are left out altogether.
    EXPECT_EQ(matching.notTarget, 1);  // q.ini only
    EXPECT_TRUE(folder.exists(u"yolt.ini"));
    EXPECT_TRUE(folder.exists(u"yolt.log.ini"));
}

TEST_F(RenameRun, AFolderThatCannotBeReadIsAFailureWithItsPath) {
    folder.write(u"files/abc1");
    const auto locked = folder.makeFolder(u"files/locked");
    FaultyDisk disk;
    // The disk is told to fail the listing of this one folder; abc1 beside it must still be
    // renamed.
    disk.unlistable.insert(locked);
    const RunResult result = runRename(request(u"abc", u"X", {folder.path(u"files")}), disk);
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(result.failed, 1);
    // Searched for rather than taken by index, so the test does not depend on whether the folder
    // or the file comes first in the outcomes.
    const auto failed = std::find_if(result.outcomes.begin(), result.outcomes.end(),
                                     [](const FileOutcome& o) { return !o.renamed(); });
    ASSERT_NE(failed, result.outcomes.end());
    EXPECT_EQ(failed->path, locked);
    EXPECT_EQ(failed->failure, Failure::UnreadableFolder);
    EXPECT_EQ(records(files.errorLog)[0].oldPath, locked);
}

// A rename log that cannot be read refuses the run before anything is renamed, naming it.
TEST_F(RenameRun, ARenameLogInTheWayRefusesTheRunAndSaysWhich) {
    // A folder with something in it stands where the log file belongs, so there is something at
    // the path that cannot be read as a file. That differs from having no log at all, which is no
    // obstacle.
    folder.makeFolder(u"yolt.log.ini/inside");
    const auto a = folder.write(u"files/abc");
    const RunResult result = run(u"abc", u"X", {a});
    EXPECT_EQ(result.refusal, RunResult::Refusal::LogUnreadable);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->path, files.renameLog);
    EXPECT_TRUE(folder.exists(u"files/abc"));
}

TEST_F(RenameRun, ARefusalTheSystemGaveIsCarriedWithItsReason) {
    const auto a = folder.write(u"files/abc");
    FaultyDisk disk;
    const SystemError denied{13};  // EACCES; on Windows ERROR_INVALID_DATA: any code will do
    // Keyed by the path before the rename. The system's code must arrive in the outcome unchanged,
    // and its text in the error log as a detail line right after the reason.
    disk.failedRenames[a] = {Failure::RenameFailed, denied};
    const RunResult result = runRename(request(u"abc", u"X", {a}), disk);
    ASSERT_EQ(result.outcomes.size(), 1u);
    EXPECT_EQ(result.outcomes[0].system, denied);
    EXPECT_NE(folder.read(u"yolt.err.ini")
                  .find(encodeIni(newIniEncoding(), u"reason=rename_failed\r\ndetail=" +
                                                        systemErrorText(denied) + u"\r\n")),
              std::string::npos);
}

// Stopped before its first rename: nothing renamed, every target counted as not reached, and no
// word of "nothing found".
TEST_F(RenameRun, AStopBeforeTheFirstRenameSaysInterrupted) {
    MemoryDisk disk;
    for (const char16_t* name : {u"/d/abc1", u"/d/abc2", u"/d/other"}) {
        disk.addFile(memoryPath(name));
    }
    RunRequest stopped = request(u"abc", u"X", {memoryPath(u"/d")});
    stopped.stopRequested = [] { return true; };
    const RunResult result = runRename(stopped, disk);
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.renamed, 0);

    // The first run renamed nothing, so the same disk serves again. Either new name may appear
    // first, depending on the order of the listing, so both are asked about.
    stopped.stopRequested = [&] {  // after one rename
        return disk.exists(memoryPath(u"/d/X1")) || disk.exists(memoryPath(u"/d/X2"));
    };
    const RunResult later = runRename(stopped, disk);
    EXPECT_TRUE(later.interrupted);
    // One target is renamed and the other not reached. The file named "other" is in neither count,
    // since the rule does not match it.
    EXPECT_EQ(later.renamed + later.notReached, 2);
    EXPECT_EQ(later.renamed, 1);
}

// The real disk, which tells when the walk has listed every folder.
class ListedDisk : public FaultyDisk {
  public:
    bool listed = false;

    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        // A subfolder may be listed from within visit, so calls can be nested. With one subfolder
        // the depth goes 1, 2, 1, 0, and listed turns true only at the final 0, when the outermost
        // call is done.
        ++depth_;
        const ListResult result = FaultyDisk::list(folder, visit);
        listed = --depth_ == 0;
        return result;
    }

  private:
    int depth_ = 0;
};

// A rule may take long over many names: a stop asked while the names are given their new ones
// ends the run before any rename, and the previous run's log stays as it was.
TEST_F(RenameRun, AStopWhileTheNewNamesArePlannedRenamesNothing) {
    const std::string previous = "[0]\r\nold=p\r\nnew=q\r\n[n]\r\nn=1\r\n";
    folder.write(u"yolt.log.ini", previous);
    for (const char16_t* name : {u"files/abc1", u"files/abc2", u"files/abc3"}) {
        folder.write(name);
    }
    ListedDisk disk;
    int askedSinceListed = 0;
    RunRequest stopped = request(u"/abc/", u"X", {folder.path(u"files")});
    // While the walk is still going the left side is false and the counter does not move, so the
    // stop cannot fall in the listing. Afterwards the second question is answered with true, and
    // so is each later one. planRenames asks before each path, so the stop comes before its second
    // path at the latest.
    stopped.stopRequested = [&] { return disk.listed && ++askedSinceListed >= 2; };
    const RunResult result = runRename(stopped, disk);
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.renamed + result.failed, 0);
    // Files already planned and files not yet looked at are counted together: a stop before the
    // second path leaves one planned target and two unplanned files, 3 in all.
    EXPECT_EQ(result.notReached, 3);
    EXPECT_EQ(folder.read(u"yolt.log.ini"), previous);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/abc1", u"files/abc2",
                                                           u"files/abc3", u"yolt.log.ini"}));
}

// Names like those of the program's scratch files are a user's files like any other; only the
// scratch files of the program's own files are left out.
TEST_F(RenameRun, OnlyTheProgramsOwnScratchFilesAreLeftOut) {
    folder.write(u".yolt-1 abc");
    folder.write(u"~yolt2 abc.tmp");
    folder.write(u"yolt.ini.~123-0");
    // The same name as the line above, but in a folder where the program has no yolt.ini: what
    // counts is the place as well as the name, so this one is renamed.
    folder.write(u"files/yolt.ini.~123-0");
    const RunResult result = run(u"yolt", u"Y", {folder.path()});
    EXPECT_EQ(result.renamed, 3);
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u".Y-1 abc", u"files/Y.ini.~123-0", u"yolt.ini.~123-0",
                                           u"yolt.log.ini", u"~Y2 abc.tmp"}));
}

// Every rename is in the log before it is made: the first in the run's new log beside the previous
// run's, which stays until that rename is made. A rename that fails takes its record back, and
// when none is made, the previous run's log is as it was.
TEST_F(RenameRun, EveryRenameIsLoggedBeforeItIsMade) {
    const std::string previous = "[0]\r\nold=p\r\nnew=q\r\n[n]\r\nn=1\r\n";
    folder.write(u"yolt.log.ini", previous);
    const auto a = folder.write(u"files/abc1");
    const auto b = folder.write(u"files/abc2");
    const auto c = folder.write(u"files/abc3");
    FaultyDisk disk;
    // The first and the last of the three renames fail, so a record is taken back both before and
    // after the one rename that succeeds.
    disk.failedRenames[a] = {Failure::RenameFailed, {}};
    disk.failedRenames[c] = {Failure::RenameFailed, {}};
    std::vector<std::vector<RenameRecord>> logged;
    std::vector<std::string> previousLogs;
    // Called with the run under way, so it sees both logs as they are just before a rename is
    // made.
    disk.beforeRename = [&](const std::u16string&) {
        logged.push_back(records(files.pendingLog));
        previousLogs.push_back(folder.read(u"yolt.log.ini"));
    };

    const RunResult result = runRename(request(u"abc", u"X", {a, b, c}), disk);
    EXPECT_EQ(result.renamed, 1);
    // Three renames are tried but the hook ran once, for abc2: it is not reached for the two that
    // the disk refuses.
    ASSERT_EQ(logged.size(), 1u);
    ASSERT_FALSE(logged[0].empty());
    // The front record is that of abc2, so the failed first rename has left nothing ahead of it.
    EXPECT_EQ(logged[0].front(), (RenameRecord{b, folder.path(u"files/X2")}));
    EXPECT_EQ(previousLogs[0], previous);
    EXPECT_FALSE(folder.exists(u"yolt.new.ini"));
    EXPECT_EQ(records(files.renameLog), (std::vector<RenameRecord>{{b, folder.path(u"files/X2")}}));
    EXPECT_TRUE(readRenameLog(files.renameLog).finished);

    // Now abc2 fails too, so no rename succeeds. The previous log and abc2 are written again
    // because the first run replaced the one and moved the other away.
    disk.failedRenames[b] = {Failure::RenameFailed, {}};
    folder.write(u"yolt.log.ini", previous);
    folder.write(u"files/abc2");
    EXPECT_EQ(runRename(request(u"abc", u"X", {a, b}), disk).renamed, 0);
    EXPECT_EQ(folder.read(u"yolt.log.ini"), previous);
    EXPECT_FALSE(folder.exists(u"yolt.new.ini"));
}

}  // namespace
}  // namespace yolt

// Runs that rename folders: each after everything it holds, undone folder first, redone again,
// and every name back where it was.
#include <gtest/gtest.h>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "platform/path_parts.h"
#include "testing/memory_disk.h"
#include "testing/run_outcomes.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

// Gives each test a work folder to rename in and a separate state folder for the program's files,
// so the logs never appear in the trees that are compared.
class FolderRun : public testing::Test {
  protected:
    // Only photos is given, so that folder is itself a target when folders are renamed, and work
    // around it stays in place.
    RunRequest request(std::u16string_view search, std::u16string_view replace,
                       TargetKind targets = TargetKind::FilesAndFolders) const {
        return {.search = std::u16string(search),
                .replace = std::u16string(replace),
                .paths = {work.path(u"photos")},
                .files = files,
                .naturalOrder = true,
                .walk = {.targets = targets}};
    }

    TempFolder work;
    TempFolder state;
    const ProgramFiles files = deriveProgramFiles(state.path(u"yolt.exe"));
};

TEST_F(FolderRun, RunUndoAndRedoOfNestedFoldersLeaveExactlyTheNamesTheyShould) {
    for (const char16_t* name :
         {u"photos/trip/img_1.jpg", u"photos/trip/img_2.jpg", u"photos/trip/day 2/img_3.jpg",
          u"photos/trip/day 2/night/img_4.jpg", u"photos/img_5.jpg", u"photos/notes.txt"}) {
        work.write(name);
    }
    work.makeFolder(u"photos/empty");
    const std::vector<std::u16string> before = work.tree();
    // The first case separates numbering from renaming: photos gets 1 and img_4.jpg, deep inside
    // it, gets 11, although a folder is renamed after what it holds. The pattern matches the empty
    // start of a name, so the number is put in front. The second case changes the five folders'
    // first letters and must leave every file name alone.
    const struct {
        const char* what;
        std::u16string search;
        std::u16string replace;
        TargetKind targets;
        std::vector<std::u16string> after;
    } cases[] = {
        {"numbers, folders in their place",
         u"/^/",
         u"<1>_",
         TargetKind::FilesAndFolders,
         {u"1_photos/", u"1_photos/2_empty/", u"1_photos/3_img_5.jpg", u"1_photos/4_notes.txt",
          u"1_photos/5_trip/", u"1_photos/5_trip/6_day 2/", u"1_photos/5_trip/6_day 2/10_night/",
          u"1_photos/5_trip/6_day 2/10_night/11_img_4.jpg", u"1_photos/5_trip/6_day 2/9_img_3.jpg",
          u"1_photos/5_trip/7_img_1.jpg", u"1_photos/5_trip/8_img_2.jpg"}},
        {"folders only",
         u"/^(.)/",
         u"<upper>",
         TargetKind::FoldersOnly,
         {u"Photos/", u"Photos/Empty/", u"Photos/Trip/", u"Photos/Trip/Day 2/",
          u"Photos/Trip/Day 2/Night/", u"Photos/Trip/Day 2/Night/img_4.jpg",
          u"Photos/Trip/Day 2/img_3.jpg", u"Photos/Trip/img_1.jpg", u"Photos/Trip/img_2.jpg",
          u"Photos/img_5.jpg", u"Photos/notes.txt"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        RunRequest asked = request(test.search, test.replace, test.targets);
        // The preview has to come before the run, while the old names still stand; progress is set
        // only afterwards, so told holds the run's calls alone.
        const RunResult preview = previewRename(asked);
        std::vector<std::pair<int, int>> told;
        asked.progress = [&](int done, int total) { told.emplace_back(done, total); };
        const RunResult run = runRename(asked);
        EXPECT_EQ(outcomeLines(run), outcomeLines(preview)) << "the preview said what the run did";
        EXPECT_EQ(run.failed, 0);
        EXPECT_EQ(work.tree(), test.after);
        // One progress call for each outcome, the last with done equal to total: 11 of 11 in the
        // first case, 5 of 5 in the second.
        ASSERT_EQ(told.size(), run.outcomes.size());
        EXPECT_EQ(told.back(), std::make_pair(run.renamed, run.renamed));

        told.clear();
        const UndoRequest undo{.files = files, .progress = [&](int done, int total) {
                                   told.emplace_back(done, total);
                               }};
        // Each undoLast reverses the one before it: the first takes the run back, the second
        // redoes it and the third takes it back again. The tree then stands as at the start, which
        // the next case relies on.
        EXPECT_EQ(undoLast(undo).failed, 0);
        EXPECT_EQ(work.tree(), before);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), std::make_pair(run.renamed, run.renamed));
        EXPECT_EQ(undoLast(undo).failed, 0);
        EXPECT_EQ(work.tree(), test.after);
        EXPECT_EQ(undoLast(undo).failed, 0);
        EXPECT_EQ(work.tree(), before);
    }
}

TEST_F(FolderRun, AFolderIsLoggedAfterEverythingItHoldsAndUndoneFirst) {
    work.write(u"photos/a/b.jpg");
    // Three targets get an x in front: b.jpg, a and photos.
    const RunResult run = runRename(request(u"/^/", u"x"));
    ASSERT_EQ(run.renamed, 3);
    const RenameLog log = readRenameLog(files.renameLog);
    ASSERT_EQ(log.records.size(), 3u);
    // The old paths all use the old folder names, because no folder above an entry has been
    // renamed yet when that entry is logged.
    EXPECT_EQ(log.records[0].oldPath, work.path(u"photos/a/b.jpg"));
    EXPECT_EQ(log.records[1].oldPath, work.path(u"photos/a"));
    EXPECT_EQ(log.records[2].oldPath, work.path(u"photos"));
    const RunResult undone = undoLast({.files = files});
    ASSERT_EQ(undone.outcomes.size(), 3u);
    // In an undo, newPath is the name being restored. photos must come back first, since
    // photos/a/b.jpg is no valid path until both folders above it have their old names again.
    EXPECT_EQ(undone.outcomes[0].newPath, work.path(u"photos"));
    EXPECT_EQ(undone.outcomes[2].newPath, work.path(u"photos/a/b.jpg"));
}

TEST_F(FolderRun, AFolderWhoseNewNameIsTakenFailsLikeAFile) {
    work.write(u"photos/old/a.txt");
    work.makeFolder(u"photos/new");
    const RunResult run = runRename(request(u"old", u"new", TargetKind::FoldersOnly));
    // Of the three folders only old matches the search; photos and new are the 2 that are not a
    // target. a.txt is not counted at all, as only folders are asked for.
    EXPECT_EQ(outcomeLines(run),
              (std::vector<std::string>{toUtf8(work.path(u"photos/old")) + " -> " +
                                            toUtf8(work.path(u"photos/new")) + ": target_exists",
                                        "refusal 0, renamed 0, failed 1, not a target 2, "
                                        "not reached 0"}));
    // The refused folder keeps its contents under the old name.
    EXPECT_TRUE(work.exists(u"photos/old/a.txt"));
}

TEST_F(FolderRun, AFolderThatHoldsTheProgramsOwnFilesIsNeverRenamed) {
    work.write(u"photos/a.txt");
    // Places the program's files two levels down, so both photos/state and photos lead to them.
    // Renaming either would move the log away from the path the run writes it to.
    const ProgramFiles inside = deriveProgramFiles(work.path(u"photos/state/yolt.exe"));
    work.makeFolder(u"photos/state");
    RunRequest asked = request(u"/^/", u"x");
    asked.files = inside;
    const RunResult run = runRename(asked);
    EXPECT_EQ(run.renamed, 1);  // a.txt
    EXPECT_EQ(run.failed, 2);   // state, and photos that holds it
    for (const FileOutcome& outcome : run.outcomes) {
        if (!outcome.renamed()) {
            EXPECT_EQ(outcome.failure, Failure::OwnFile) << toUtf8(outcome.path);
        }
    }
    // The log was written during the run and still stands at its original path.
    EXPECT_TRUE(work.exists(u"photos/state/yolt.log.ini"));
}

// Where names ignore letter case, a folder renamed to its own name in other letters goes through
// a temporary name, as a file does, and comes back the same way.
TEST_F(FolderRun, ALetterCaseFolderRenameGoesThroughATemporaryName) {
    // A disk in memory stands in for the real one, so the test does not depend on how the
    // machine's file system treats letter case. The log still goes to the real state folder.
    CaseBlindDisk disk;
    disk.addFile(memoryPath(u"/p/Trip/IMG.JPG"));
    RunRequest asked{.search = u"/.*/",
                     .replace = u"<lower>",
                     .paths = {memoryPath(u"/p/Trip")},
                     .files = files,
                     .walk = {.targets = TargetKind::FilesAndFolders}};
    const RunResult run = runRename(asked, disk);
    EXPECT_EQ(run.renamed, 2);
    EXPECT_TRUE(disk.nameStands(memoryPath(u"/p/trip/img.jpg")));
    // IMG.JPG and Trip each take one step to the temporary name and one to the final name, 2 x 2 =
    // 4 records.
    EXPECT_EQ(readRenameLog(files.renameLog).records.size(), 4u);  // two steps each
    // The undo has to bring back the exact letters, and the next one, a redo, the lower-case
    // names. Each counts as free of failures only if both steps of both targets succeed.
    EXPECT_EQ(undoLast({.files = files}, disk).failed, 0);
    EXPECT_TRUE(disk.nameStands(memoryPath(u"/p/Trip/IMG.JPG")));
    EXPECT_EQ(undoLast({.files = files}, disk).failed, 0);
    EXPECT_TRUE(disk.nameStands(memoryPath(u"/p/trip/img.jpg")));
}

}  // namespace
}  // namespace yolt

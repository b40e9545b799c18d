// Runs of the rule language's second edition: numbers given in the natural order of the paths,
// and renames of letter case only.
#include <gtest/gtest.h>

#include <map>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "platform/text.h"
#include "testing/memory_disk.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class NumberedRun : public ::testing::Test {
  protected:
    RunRequest request(std::u16string_view search, std::u16string_view replace,
                       bool naturalOrder = false) const {
        return {.search = std::u16string(search),
                .replace = std::u16string(replace),
                .paths = {memoryPath(u"/p")},
                .files = files,
                .naturalOrder = naturalOrder};
    }

    static std::map<std::u16string, std::u16string> newPaths(const RunResult& result) {
        std::map<std::u16string, std::u16string> paths;
        for (const FileOutcome& outcome : result.outcomes) {
            paths[outcome.path] = outcome.newPath;
        }
        return paths;
    }

    TempFolder state;
    const ProgramFiles files = deriveProgramFiles(state.path(u"yolt.exe"));
};

// Whatever order the folders are listed in, the numbers follow the paths as people read them:
// a folder's own files first, names with their digits by value and letters in any case.
TEST_F(NumberedRun, NumbersFollowTheNaturalOrderOfThePaths) {
    MemoryDisk disk;
    for (const char16_t* name :
         {u"/p/sub/img1.jpg", u"/p/img10.jpg", u"/p/img2.jpg", u"/p/IMG1.jpg", u"/p/notes.txt"}) {
        disk.addFile(memoryPath(name));
    }
    const std::map<std::u16string, std::u16string> expected = {
        {memoryPath(u"/p/IMG1.jpg"), memoryPath(u"/p/001.jpg")},
        {memoryPath(u"/p/img2.jpg"), memoryPath(u"/p/002.jpg")},
        {memoryPath(u"/p/img10.jpg"), memoryPath(u"/p/003.jpg")},
        {memoryPath(u"/p/sub/img1.jpg"), memoryPath(u"/p/sub/004.jpg")},
    };
    const RunResult preview = previewRename(request(u"/^img\\d+/i", u"<001>"), disk);
    EXPECT_EQ(newPaths(preview), expected);
    EXPECT_EQ(preview.notTarget, 1);

    // In natural order, the files are also worked on in it, and the run gives what its preview
    // said.
    const RunResult run = runRename(request(u"/^img\\d+/i", u"<001>", true), disk);
    EXPECT_EQ(newPaths(run), expected);
    std::vector<std::u16string> order;
    for (const FileOutcome& outcome : run.outcomes) {
        order.push_back(outcome.path);
    }
    EXPECT_EQ(order, (std::vector<std::u16string>{
                         memoryPath(u"/p/IMG1.jpg"), memoryPath(u"/p/img2.jpg"),
                         memoryPath(u"/p/img10.jpg"), memoryPath(u"/p/sub/img1.jpg")}));
}

TEST_F(NumberedRun, AFileThatFailsLeavesItsNumberUnused) {
    MemoryDisk disk;
    for (const char16_t* name : {u"/p/a1", u"/p/a2", u"/p/a3", u"/p/2_a2"}) {
        disk.addFile(memoryPath(name));
    }
    const RunResult result = runRename(request(u"/^a/", u"<1>_a", true), disk);
    EXPECT_EQ(result.renamed, 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_TRUE(disk.exists(memoryPath(u"/p/1_a1")));
    EXPECT_TRUE(disk.exists(memoryPath(u"/p/a2")));
    EXPECT_TRUE(disk.exists(memoryPath(u"/p/3_a3")));
}

std::vector<std::u16string> names(Disk& disk) {
    std::vector<std::u16string> listed;
    static_cast<void>(disk.list(memoryPath(u"/p"),
                                [&](const FolderEntry& entry) { listed.push_back(entry.name); }));
    std::sort(listed.begin(), listed.end());
    return listed;
}

TEST_F(NumberedRun, ALetterCaseRenameGoesThroughATemporaryNameAndIsUndoneLikeAnyOther) {
    CaseBlindDisk disk;
    disk.addFile(memoryPath(u"/p/A.JPG"));
    disk.addFile(memoryPath(u"/p/B.JPG"));
    const RunResult preview = previewRename(request(u"/JPG$/", u"<lower>"), disk);
    EXPECT_EQ(preview.renamed, 2);
    const RunResult run = runRename(request(u"/JPG$/", u"<lower>"), disk);
    EXPECT_EQ(run.renamed, 2);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(names(disk), (std::vector<std::u16string>{u"A.jpg", u"B.jpg"}));
    // Each step is in the log, so that a kill between them loses nothing.
    const RenameLog log = readRenameLog(files.renameLog);
    ASSERT_EQ(log.records.size(), 4u);
    EXPECT_EQ(log.records[0].oldPath, memoryPath(u"/p/A.JPG"));
    EXPECT_EQ(log.records[1].newPath, memoryPath(u"/p/A.jpg"));

    EXPECT_EQ(undoLast({files, {}}, disk).failed, 0);
    EXPECT_EQ(names(disk), (std::vector<std::u16string>{u"A.JPG", u"B.JPG"}));
    EXPECT_EQ(undoLast({files, {}}, disk).failed, 0);
    EXPECT_EQ(names(disk), (std::vector<std::u16string>{u"A.jpg", u"B.jpg"}));
}

// Where names keep their case, "a.jpg" is another file's name: one rename, or a failure.
TEST_F(NumberedRun, WhereCaseMattersALetterCaseRenameIsAnOrdinaryOne) {
    MemoryDisk disk(MemoryDisk::LetterCase::Kept);
    disk.addFile(memoryPath(u"/p/A.JPG"));
    disk.addFile(memoryPath(u"/p/B.JPG"));
    disk.addFile(memoryPath(u"/p/B.jpg"));
    const RunResult run = runRename(request(u"/JPG$/", u"<lower>", true), disk);
    EXPECT_EQ(run.renamed, 1);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(names(disk), (std::vector<std::u16string>{u"A.jpg", u"B.JPG", u"B.jpg"}));
    EXPECT_EQ(readRenameLog(files.renameLog).records.size(), 1u);
}

}  // namespace
}  // namespace yolt


/*
 * Checks the in-memory disk in two ways: directly, by adding, listing and renaming entries, and by
 * running one preview both over it and over a real temporary folder and comparing the results. The
 * helpers path() and names() keep separators and listing callbacks out of the test bodies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/rename_run.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "testing/memory_disk.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

std::u16string path(std::u16string_view text) {
    return memoryPath(text);
}

// Gives the names in listing order, unsorted. A listing error fails the test but does not stop it.
std::vector<std::u16string> names(Disk& disk, const std::u16string& folder) {
    std::vector<std::u16string> listed;
    EXPECT_FALSE(
        disk.list(folder, [&](const FolderEntry& entry) { listed.push_back(entry.name); }).error);
    return listed;
}

TEST(MemoryDisk, HoldsWhatIsPutInItAndRenamesWithoutReplacing) {
    MemoryDisk disk;
    disk.addFile(path(u"/d/b.txt"));
    disk.addFile(path(u"/d/a.txt"));
    disk.addFolder(path(u"/d/sub"));
    EXPECT_EQ(disk.kind(path(u"/d")), PathKind::Folder);
    EXPECT_EQ(disk.kind(path(u"/d//")), PathKind::Folder);
    EXPECT_EQ(disk.kind(path(u"/d/a.txt")), PathKind::File);
    EXPECT_EQ(disk.kind(path(u"/d/c.txt")), PathKind::Missing);
    // The order is that of adding, neither sorted nor with folders first.
    EXPECT_EQ(names(disk, path(u"/d")), (std::vector<std::u16string>{u"b.txt", u"a.txt", u"sub"}));
    EXPECT_EQ(disk.identity(path(u"/d")), disk.identity(path(u"/d/")));
    EXPECT_NE(disk.identity(path(u"/d")), disk.identity(path(u"/d/sub")));

    EXPECT_EQ(disk.rename(path(u"/d/a.txt"), path(u"/d/b.txt")).failure, Failure::TargetExists);
    // A folder holds its name against a file just as another file does.
    EXPECT_EQ(disk.rename(path(u"/d/a.txt"), path(u"/d/sub")).failure, Failure::TargetExists);
    EXPECT_EQ(disk.rename(path(u"/d/x.txt"), path(u"/d/y.txt")).failure, Failure::Missing);
    // Source and target are the same entry, so the target does not count as taken.
    EXPECT_EQ(disk.rename(path(u"/d/a.txt"), path(u"/d/a.txt")).failure, Failure::None);
    EXPECT_EQ(disk.rename(path(u"/d/a.txt"), path(u"/d/c.txt")).failure, Failure::None);
    EXPECT_FALSE(disk.exists(path(u"/d/a.txt")));
    EXPECT_TRUE(disk.exists(path(u"/d/c.txt")));
    // c.txt stands where a.txt stood, not at the end.
    EXPECT_EQ(names(disk, path(u"/d")), (std::vector<std::u16string>{u"b.txt", u"c.txt", u"sub"}));
#ifdef _WIN32
    // The default disk tells names apart as the system does, so other letters reach the same file
    // only where the system ignores them.
    EXPECT_TRUE(disk.exists(path(u"/D/C.TXT")));
    EXPECT_EQ(disk.rename(path(u"/d/c.txt"), path(u"/d/B.TXT")).failure, Failure::TargetExists);
#endif

    disk.makeUnreadable(path(u"/d/sub"), {13});
    EXPECT_EQ(disk.list(path(u"/d/sub"), [](const FolderEntry&) {}).error, SystemError{13});
}

// A run previewed over the in-memory copy of a folder predicts what it predicts over the folder.
TEST(MemoryDisk, APreviewOverItMatchesOneOverTheRealFolder) {
    TempFolder folder;
    MemoryDisk disk;
    for (const char16_t* name : {u"d/abc1", u"d/abc2", u"d/X1", u"d/sub/abc3", u"d/zzz"}) {
        // write() makes the real file and returns its full path, which gives both disks the same
        // files under the same paths.
        disk.addFile(folder.write(name));
    }
    // These paths lie outside d, so they are not among the files the request names.
    const ProgramFiles files = deriveProgramFiles(folder.path(u"state/yolt.exe"));
    // abc1 would become X1 and abc2 would become X2; abc2 is reached both through d and by its own
    // path.
    const RunRequest request{.search = u"abc",
                             .replace = u"X",
                             .paths = {folder.path(u"d"), folder.path(u"d/abc2")},
                             .files = files};
    const RunResult real = previewRename(request);
    const RunResult memory = previewRename(request, disk);
    // Ends the test on different sizes, because the loop below reads both vectors with one index.
    ASSERT_EQ(memory.outcomes.size(), real.outcomes.size());
    std::vector<std::pair<std::u16string, Failure>> realOutcomes;
    std::vector<std::pair<std::u16string, Failure>> memoryOutcomes;
    for (std::size_t i = 0; i < real.outcomes.size(); ++i) {
        realOutcomes.emplace_back(real.outcomes[i].path, real.outcomes[i].failure);
        memoryOutcomes.emplace_back(memory.outcomes[i].path, memory.outcomes[i].failure);
    }
    // The two listings may give the files in other orders.
    std::sort(realOutcomes.begin(), realOutcomes.end());
    std::sort(memoryOutcomes.begin(), memoryOutcomes.end());
    EXPECT_EQ(memoryOutcomes, realOutcomes);
    EXPECT_EQ(memory.renamed, real.renamed);
    EXPECT_EQ(memory.failed, real.failed);
    EXPECT_EQ(memory.notTarget, real.notTarget);
    EXPECT_EQ(real.failed, 2);  // X1 is taken, and abc2 is given twice
}

}  // namespace
}  // namespace yolt

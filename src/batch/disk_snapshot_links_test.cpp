// The snapshot over links to folders, which tell one folder by two paths (Linux).
#include <gtest/gtest.h>

#include "batch/disk_snapshot.h"
#include "batch/real_disk.h"
#include "batch/rename_run.h"
#include "testing/run_outcomes.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

// A folder reached again through a link holds the files an earlier rename took away, and a link
// back up is not entered: both as on the disk.
TEST(DiskSnapshot, TellsAFolderReachedThroughALinkAsTheDiskTellsIt) {
    TempFolder folder;
    folder.write(u"walk/abc1.txt");
    folder.write(u"other/abc2.txt");
    fs::create_directory_symlink(nativePath(folder.path(u"walk")),
                                 nativePath(folder.path(u"walk/loop")));
    fs::create_directory_symlink(nativePath(folder.path(u"other")),
                                 nativePath(folder.path(u"walk/side")));
    const RunRequest request{.search = u"abc",
                             .replace = u"X",
                             .paths = {folder.path(u"walk"), folder.path(u"other")},
                             .files = deriveProgramFiles(folder.path(u"yolt.exe"))};
    RealDisk disk;
    const RunResult direct = previewRename(request, disk);
    ASSERT_EQ(direct.renamed, 2);
    ASSERT_EQ(direct.failed, 1);
    EXPECT_EQ(direct.outcomes.back().failure, Failure::AlreadyRenamed);

    DiskSnapshot snapshot = DiskSnapshot::take(request.paths, request.files, disk);
    EXPECT_EQ(outcomeLines(previewRename(request, snapshot)), outcomeLines(direct));
}

}  // namespace
}  // namespace yolt

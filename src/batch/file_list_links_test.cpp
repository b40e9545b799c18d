#include <gtest/gtest.h>

#include <algorithm>

#include "batch/disk.h"
#include "batch/file_list.h"
#include "batch/own_files.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(CollectFiles, CutsLinkLoopsButFollowsOtherLinksToFolders) {
    TempFolder folder;
    folder.write(u"walk/a.txt");
    folder.write(u"other/b.txt");
    fs::create_directory_symlink(nativePath(folder.path(u"walk")),
                                 nativePath(folder.path(u"walk/loop")));
    fs::create_directory_symlink(nativePath(folder.path(u"other")),
                                 nativePath(folder.path(u"walk/side")));
    RealDisk disk;
    FileList list;
    collectFiles(disk, OwnFiles(), folder.path(u"walk"), list);
    std::vector<std::u16string> paths;
    for (const CollectedPath& entry : list.entries) {
        paths.push_back(entry.path);
    }
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::u16string>{folder.path(u"walk/a.txt"),
                                                  folder.path(u"walk/side/b.txt")}));
}

}  // namespace
}  // namespace yolt

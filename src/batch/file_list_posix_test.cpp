/*
 * Checks with real symbolic links that a walk ends at a link to a folder it is already in, yet
 * enters a link to a folder elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/file_list.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(CollectFilesPosix, CutsLinkLoopsButFollowsOtherLinksToFolders) {
    TempFolder folder;
    folder.write(u"walk/a.txt");
    folder.write(u"other/b.txt");
    fs::create_directory_symlink(nativePath(folder.path(u"walk")),
                                 nativePath(folder.path(u"walk/loop")));
    // The file behind this link is expected under the link's path, walk/side/b.txt, not under
    // other.
    fs::create_directory_symlink(nativePath(folder.path(u"other")),
                                 nativePath(folder.path(u"walk/side")));
    FileList list;
    collectFiles(list, folder.path(u"walk"));
    std::sort(list.paths.begin(), list.paths.end());
    EXPECT_EQ(list.paths, (std::vector<std::u16string>{folder.path(u"walk/a.txt"),
                                                       folder.path(u"walk/side/b.txt")}));
}

}  // namespace
}  // namespace yolt

#include "batch/file_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/path_separator.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

std::vector<std::u16string> sorted(std::vector<std::u16string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(CollectFiles, GathersEveryFileUnderFoldersAndFilesAsGiven) {
    TempFolder folder;
    folder.write(u"top.txt");
    folder.write(u"sub/one.txt");
    folder.write(u"sub/deeper/two.txt");
    folder.write(u"sub/.hidden");
    folder.makeFolder(u"empty");
    FileList list;
    EXPECT_TRUE(collectFiles(list, folder.path()));
    EXPECT_EQ(sorted(list.paths),
              sorted({folder.path(u"top.txt"), folder.path(u"sub/one.txt"),
                      folder.path(u"sub/deeper/two.txt"), folder.path(u"sub/.hidden")}));

    // A file given directly, the same file again, and paths that name nothing.
    FileList direct;
    collectFiles(direct, folder.path(u"top.txt"));
    collectFiles(direct, folder.path(u"top.txt"));
    collectFiles(direct, folder.path(u"missing.txt"));
    collectFiles(direct, u"");
    EXPECT_EQ(direct.paths,
              (std::vector<std::u16string>{folder.path(u"top.txt"), folder.path(u"top.txt")}));
}

TEST(CollectFiles, KeepsTheDoubledSeparatorOfAFolderGivenWithATrailingOne) {
    TempFolder folder;
    folder.write(u"sub/a.txt");
    FileList list;
    collectFiles(list, folder.path(u"sub") + kPathSeparator);
    EXPECT_EQ(list.paths, (std::vector<std::u16string>{folder.path(u"sub") + kPathSeparator +
                                                       kPathSeparator + u"a.txt"}));
}

TEST(CollectFiles, StopsAtTheFileLimit) {
    TempFolder folder;
    for (std::size_t i = 0; i < kMaxFiles + 3; ++i) {
        folder.write(u"f" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                     std::u16string(1, static_cast<char16_t>(u'a' + i / 10 % 26)) +
                     std::u16string(1, static_cast<char16_t>(u'a' + i / 260)));
    }
    FileList list;
    EXPECT_FALSE(collectFiles(list, folder.path()));
    EXPECT_EQ(list.paths.size(), kMaxFiles);
    EXPECT_FALSE(collectFiles(list, folder.path()));
    EXPECT_EQ(list.paths.size(), kMaxFiles);
}

}  // namespace
}  // namespace yolt

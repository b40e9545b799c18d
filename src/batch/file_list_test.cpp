/*
 * Checks collectFiles on real temporary folders: what it gathers, how it spells the paths and
 * where it stops. The helpers gather several paths into one list and reduce it to plain paths,
 * which are sorted where the platform's listing order would otherwise decide the result.
 */
#include "batch/file_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "batch/disk.h"
#include "batch/own_files.h"
#include "batch/real_disk.h"
#include "platform/path_parts.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

std::vector<std::u16string> sorted(std::vector<std::u16string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::u16string> pathsOf(const FileList& list) {
    std::vector<std::u16string> paths;
    for (const CollectedPath& entry : list.entries) {
        paths.push_back(entry.path);
    }
    return paths;
}

// The same list goes through all calls, so results add up in the order given and a repeated path
// appears twice. No limit is set.
FileList collected(const std::vector<std::u16string>& paths) {
    RealDisk disk;
    FileList list;
    for (const std::u16string& path : paths) {
        collectFiles(disk, OwnFiles(), path, list);
    }
    return list;
}

TEST(CollectFiles, GathersEveryFileUnderFoldersAndFilesAsGiven) {
    TempFolder folder;
    folder.write(u"top.txt");
    folder.write(u"sub/one.txt");
    folder.write(u"sub/deeper/two.txt");
    folder.write(u"sub/.hidden");
    folder.makeFolder(u"empty");
    // The empty folder adds nothing, and the hidden file counts like the others.
    EXPECT_EQ(sorted(pathsOf(collected({folder.path()}))),
              sorted({folder.path(u"top.txt"), folder.path(u"sub/one.txt"),
                      folder.path(u"sub/deeper/two.txt"), folder.path(u"sub/.hidden")}));

    // A file given directly, the same file again, and paths that name nothing.
    const FileList direct = collected(
        {folder.path(u"top.txt"), folder.path(u"top.txt"), folder.path(u"missing.txt"), u""});
    EXPECT_EQ(pathsOf(direct),
              (std::vector<std::u16string>{folder.path(u"top.txt"), folder.path(u"top.txt")}));
}

TEST(CollectFiles, KeepsTheDoubledSeparatorOfAFolderGivenWithATrailingOne) {
    TempFolder folder;
    folder.write(u"sub/a.txt");
    EXPECT_EQ(pathsOf(collected({folder.path(u"sub") + kPathSeparator})),
              (std::vector<std::u16string>{folder.path(u"sub") + kPathSeparator + kPathSeparator +
                                           u"a.txt"}));
}

TEST(CollectFiles, StopsAtTheFileLimit) {
    TempFolder folder;
    // Makes 5003 distinct names from a digit and two letters: 5002 gives f2gt, from 5002 % 10 = 2,
    // 500 % 26 = 6 and 5002 / 260 = 19. The last letter stays within a to z as long as i is below
    // 6760.
    for (std::size_t i = 0; i < kFirstRefusedFileCount + 3; ++i) {
        folder.write(u"f" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                     std::u16string(1, static_cast<char16_t>(u'a' + i / 10 % 26)) +
                     std::u16string(1, static_cast<char16_t>(u'a' + i / 260)));
    }
    FileList list;
    list.limit = kFirstRefusedFileCount;
    RealDisk disk;
    // The first pass already fills the list, so the second shows that a full list takes nothing
    // more from a later call.
    for (const std::u16string& path : {folder.path(), folder.path()}) {
        collectFiles(disk, OwnFiles(), path, list);
    }
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.entries.size(), kFirstRefusedFileCount);
    // Without a limit both passes are kept whole, 10006 entries in all.
    EXPECT_EQ(collected({folder.path(), folder.path()}).entries.size(),
              2 * (kFirstRefusedFileCount + 3));
}

}  // namespace
}  // namespace yolt

/*
 * Checks how the walk and whole runs treat links to folders, on real temporary folders. The first
 * test calls collectFiles alone; the other two go through runRename with a FaultyDisk whose hooks
 * swap a folder for a link at a chosen moment, one at a rename and one at the listing of an entry.
 * Both keep the program's files beside the given folder, so the logs are not among the files to
 * rename.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/disk.h"
#include "batch/file_list.h"
#include "batch/own_files.h"
#include "batch/rename_run.h"
#include "platform/text.h"
#include "testing/faulty_disk.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(CollectFiles, CutsLinkLoopsButFollowsOtherLinksToFolders) {
    TempFolder folder;
    folder.write(u"walk/a.txt");
    folder.write(u"other/b.txt");
    // This link leads back to the folder that holds it, so following it would repeat without end.
    // The one below leads to a folder that is not being walked, and has to be entered.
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
    // The order in which the platform lists entries is not fixed, so the paths are sorted before
    // they are compared.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::u16string>{folder.path(u"walk/a.txt"),
                                                  folder.path(u"walk/side/b.txt")}));
}

// A subfolder swapped for a link to a folder outside the given paths while the run works: no file
// outside is renamed. The folder's files are renamed where the walk found them, or not at all.
TEST(CollectFiles, AFolderSwappedForALinkMidRunLeadsNoRenameOutside) {
    TempFolder folder;
    for (int i = 0; i < 300; ++i) {
        // Three digits with leading zeros: 7 gives 007 and 207 gives 207. Both folders get the
        // same names, so a path under given/sub still names a file after the swap, just the wrong
        // one.
        const std::u16string number = std::u16string(1, static_cast<char16_t>(u'0' + i / 100)) +
                                      static_cast<char16_t>(u'0' + i / 10 % 10) +
                                      static_cast<char16_t>(u'0' + i % 10);
        folder.write(u"given/sub/abc" + number);
        folder.write(u"outside/abc" + number);
    }
    folder.write(u"given/abc");
    FaultyDisk disk;
    bool swapped = false;
    // The swap waits for the first rename, when the walk has already listed given/sub; the flag
    // keeps later renames from swapping again.
    disk.beforeRename = [&](const std::u16string&) {
        if (!swapped) {
            swapped = true;
            fs::rename(nativePath(folder.path(u"given/sub")), nativePath(folder.path(u"moved")));
            fs::create_directory_symlink(nativePath(folder.path(u"outside")),
                                         nativePath(folder.path(u"given/sub")));
        }
    };
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    const RunResult result = runRename({.search = u"abc",
                                        .replace = u"X",
                                        .paths = {folder.path(u"given")},
                                        .files = files,
                                        .naturalOrder = true,
                                        .fileLimit = std::nullopt},
                                       disk);
    EXPECT_TRUE(swapped);
    // A file renamed through the link would show up here as outside/X207, say, in place of
    // outside/abc207.
    for (const std::u16string& name : folder.files()) {
        EXPECT_FALSE(name.starts_with(u"outside/X")) << toUtf8(name);
    }
    // How many files were renamed before the swap took effect is left open; the only failure
    // accepted is FolderReplaced.
    for (const FileOutcome& outcome : result.outcomes) {
        EXPECT_TRUE(outcome.renamed() || outcome.failure == Failure::FolderReplaced)
            << failureName(outcome.failure);
    }
}

// A subfolder swapped for a link to a folder outside the given paths after its parent listed it as
// a folder, before the walk goes down into it: nothing outside is renamed, and the folder fails as
// replaced, as its files would once listed.
TEST(CollectFiles, AFolderSwappedForALinkAsItIsListedIsNotEntered) {
    TempFolder folder;
    folder.write(u"given/abc");
    folder.write(u"given/sub/abc_in");
    folder.write(u"outside/abc_out");
    FaultyDisk disk;
    disk.onEntry = [&](const std::u16string&, const FolderEntry& entry) {
        // Fires while given is being listed: the entry has been read as a folder, but the walk has
        // not opened it yet.
        if (entry.name == u"sub") {
            fs::rename(nativePath(folder.path(u"given/sub")), nativePath(folder.path(u"moved")));
            // A relative link target is resolved from the folder holding the link, so from given
            // this leads to the outside folder beside it.
            fs::create_directory_symlink("../outside", nativePath(folder.path(u"given/sub")));
        }
    };
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    const RunResult result = runRename({.search = u"abc",
                                        .replace = u"X",
                                        .paths = {folder.path(u"given")},
                                        .files = files,
                                        .naturalOrder = true,
                                        .fileLimit = std::nullopt},
                                       disk);
    // abc_in keeps its name in the moved folder and abc_out keeps its own, so neither side of the
    // swap was touched; only given/abc became X.
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"given/X", u"moved/abc_in", u"outside/abc_out",
                                           u"yolt.err.ini", u"yolt.log.ini"}));
    ASSERT_EQ(result.outcomes.size(), 2u);
    // The two outcomes may come in either order, so the one that was not renamed is picked out.
    const FileOutcome& failed =
        result.outcomes[0].renamed() ? result.outcomes[1] : result.outcomes[0];
    EXPECT_EQ(failed.path, folder.path(u"given/sub"));
    EXPECT_EQ(failed.failure, Failure::FolderReplaced);
}

}  // namespace
}  // namespace yolt

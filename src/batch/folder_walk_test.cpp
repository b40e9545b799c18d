// The walk's options on a real tree: which files and folders become targets, how deep the walk
// goes, and what the patterns leave out.
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/file_list.h"
#include "batch/own_files.h"
#include "batch/real_disk.h"
#include "platform/path_parts.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

struct Walked {
    std::vector<std::u16string> targets;  // relative, "/"-separated, sorted; folders end in "/"
    std::size_t excluded = 0;
    // Lets a whole result, targets and count together, be compared in one EXPECT_EQ.
    bool operator==(const Walked&) const = default;
};

// GoogleTest prints a failed comparison through this operator. Each char16_t is narrowed to a
// char, which is right only for ASCII names such as the ones used here.
std::ostream& operator<<(std::ostream& out, const Walked& walked) {
    for (const std::u16string& target : walked.targets) {
        out << std::string(target.begin(), target.end()) << ' ';
    }
    return out << "(excluded " << walked.excluded << ")";
}

// Runs the walk for each relative path into one list and turns the entries into a form that does
// not depend on the temporary folder, the platform's separator or the listing order.
Walked walk(const TempFolder& folder, const std::vector<std::u16string>& relative,
            const WalkOptions& options) {
    RealDisk disk;
    FileList list;
    for (const std::u16string& path : relative) {
        collectFiles(disk, OwnFiles(), folder.path(path), list, {}, options);
    }
    Walked walked{{}, list.excluded};
    for (const CollectedPath& entry : list.entries) {
        // None of these trees has a folder that cannot be listed, so a failed entry is an error in
        // itself.
        EXPECT_FALSE(entry.failed());
        // Cuts off the temporary folder and the one separator after it, leaving root/sub/c.JPG,
        // for example.
        std::u16string name = entry.path.substr(folder.path().size() + 1);
        std::replace(name.begin(), name.end(), kPathSeparator, u'/');
        // The added slash tells a folder from a file of the same name in the expected lists.
        walked.targets.push_back(entry.folder ? name + u"/" : name);
    }
    std::sort(walked.targets.begin(), walked.targets.end());
    return walked;
}

// Builds one small tree for every test: five files, a hidden folder, an empty folder, and an
// extension in capitals to show that patterns ignore letter case.
class FolderWalk : public testing::Test {
  protected:
    void SetUp() override {
        folder_.write(u"root/a.jpg");
        folder_.write(u"root/b.txt");
        folder_.write(u"root/sub/c.JPG");
        folder_.write(u"root/sub/deep/d.jpg");
        folder_.write(u"root/.git/e.jpg");
        folder_.makeFolder(u"root/pics");
    }
    TempFolder folder_;
};

TEST_F(FolderWalk, TargetsDepthAndPatternsPickWhatIsListed) {
    using enum TargetKind;
    const std::vector<std::u16string> allFiles = {u"root/.git/e.jpg", u"root/a.jpg", u"root/b.txt",
                                                  u"root/sub/c.JPG", u"root/sub/deep/d.jpg"};
    const std::vector<std::u16string> allFolders = {u"root/", u"root/.git/", u"root/pics/",
                                                    u"root/sub/", u"root/sub/deep/"};
    std::vector<std::u16string> everything = allFiles;
    everything.insert(everything.end(), allFolders.begin(), allFolders.end());
    // walk returns sorted targets, so the joined list has to be sorted as well before it can
    // match.
    std::sort(everything.begin(), everything.end());
    // The number after the targets counts what the patterns left out. A folder excluded by name
    // counts once and its contents not at all: .git adds 1, and e.jpg inside it nothing. An
    // include pattern does not stop the walk: with *.jpg and sub, the folder deep is left out but
    // d.jpg in it is still found. The 5 there are root, .git, pics, deep and b.txt.
    const struct {
        const char* what;
        WalkOptions options;
        Walked expected;
    } cases[] = {
        {"files, as always", {}, {allFiles, 0}},
        {"files and folders", {FilesAndFolders}, {everything, 0}},
        {"folders only", {FoldersOnly}, {allFolders, 0}},
        {"the folder's own entries", {Files, 1}, {{u"root/a.jpg", u"root/b.txt"}, 0}},
        {"two levels",
         {Files, 2},
         {{u"root/.git/e.jpg", u"root/a.jpg", u"root/b.txt", u"root/sub/c.JPG"}, 0}},
        {"own entries with folders",
         {FilesAndFolders, 1},
         {{u"root/", u"root/.git/", u"root/a.jpg", u"root/b.txt", u"root/pics/", u"root/sub/"}, 0}},
        {"depth 0 with folders: the given folder alone", {FilesAndFolders, 0}, {{u"root/"}, 0}},
        {"depth 0, files only: nothing", {Files, 0}, {{}, 0}},
        {"include",
         {Files, {}, {u"*.JPG"}},
         {{u"root/.git/e.jpg", u"root/a.jpg", u"root/sub/c.JPG", u"root/sub/deep/d.jpg"}, 1}},
        {"exclude a folder: not entered",
         {Files, {}, {}, {u".git"}},
         {{u"root/a.jpg", u"root/b.txt", u"root/sub/c.JPG", u"root/sub/deep/d.jpg"}, 1}},
        {"include with folders picks folders by name too",
         {FilesAndFolders, {}, {u"*.jpg", u"sub"}},
         {{u"root/.git/e.jpg", u"root/a.jpg", u"root/sub/", u"root/sub/c.JPG",
           u"root/sub/deep/d.jpg"},
          5}},
        {"exclude files and folders",
         {FilesAndFolders, {}, {}, {u".git", u"*.txt"}},
         {{u"root/", u"root/a.jpg", u"root/pics/", u"root/sub/", u"root/sub/c.JPG",
           u"root/sub/deep/", u"root/sub/deep/d.jpg"},
          2}},
        {"folders only, one excluded",
         {FoldersOnly, {}, {}, {u"DEEP"}},
         {{u"root/", u"root/.git/", u"root/pics/", u"root/sub/"}, 1}},
        {"folders only, included by name, one level",
         {FoldersOnly, 1, {u"s*"}},
         {{u"root/sub/"}, 3}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(walk(folder_, {u"root"}, test.options), test.expected) << test.what;
    }
}

TEST_F(FolderWalk, AGivenFileIsATargetWhateverTheDepthUnlessFoldersOnly) {
    using enum TargetKind;
    // A file passed over because only folders are asked for is not counted as excluded, while one
    // turned away by a pattern is: hence 0 in the third case and 1 in the last two.
    const struct {
        WalkOptions options;
        Walked expected;
    } cases[] = {
        {{Files, 0}, {{u"root/a.jpg"}, 0}},
        {{FilesAndFolders, 0}, {{u"root/a.jpg"}, 0}},
        {{FoldersOnly}, {{}, 0}},
        {{Files, {}, {u"*.txt"}}, {{}, 1}},
        {{Files, {}, {}, {u"a.*"}}, {{}, 1}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(walk(folder_, {u"root/a.jpg"}, test.options), test.expected);
    }
}

TEST_F(FolderWalk, AFolderComesAfterEverythingUnderItAndIsNamedWithoutATrailingSeparator) {
    RealDisk disk;
    FileList list;
    collectFiles(disk, OwnFiles(), folder_.path(u"root") + kPathSeparator, list, {},
                 {TargetKind::FilesAndFolders});
    // For each folder, no later entry may lie under it: renaming a folder first would make the
    // listed paths of its contents wrong.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (!list.entries[i].folder) {
            continue;
        }
        const std::u16string& folder = list.entries[i].path;
        for (std::size_t j = i + 1; j < list.entries.size(); ++j) {
            // The separator is part of the prefix, so a neighbour whose name merely begins with
            // the folder's name is not mistaken for its content.
            EXPECT_FALSE(list.entries[j].path.starts_with(folder + kPathSeparator))
                << "after its folder";
        }
    }
    EXPECT_EQ(list.entries.back().path, folder_.path(u"root"));

    // Once put in natural order, the folders go last again, deepest first.
    std::reverse(list.entries.begin(), list.entries.end());
    renameFoldersLast(list.entries);
    std::vector<std::u16string> folders;
    for (const CollectedPath& entry : list.entries) {
        if (entry.folder) {
            folders.push_back(entry.path);
        } else {
            EXPECT_TRUE(folders.empty()) << "a file after a folder";
        }
    }
    // root, .git, pics, sub and deep.
    ASSERT_EQ(folders.size(), 5u);
    // Under a folder given with a trailing separator, paths keep it doubled, as files' do.
    EXPECT_EQ(folders.front(), folder_.path(u"root") + kPathSeparator + kPathSeparator + u"sub" +
                                   kPathSeparator + u"deep");
    // The given folder holds all the others, so it has to be the last one renamed.
    EXPECT_EQ(folders.back(), folder_.path(u"root"));
}

TEST_F(FolderWalk, TheLimitCountsFoldersToRenameButNothingInAnExcludedFolder) {
    // Twenty files, a to t, inside .git: enough to pass the limit of 6 on their own if the walk
    // entered the folder.
    for (int i = 0; i < 20; ++i) {
        folder_.write(u"root/.git/objects/" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
    }
    RealDisk disk;
    // Starts from a new list each time, so no count carries over from one limit to the next.
    const auto fullAt = [&](std::size_t limit, const WalkOptions& options) {
        FileList list;
        list.limit = limit;
        collectFiles(disk, OwnFiles(), folder_.path(u"root"), list, {}, options);
        return list.full();
    };
    EXPECT_TRUE(fullAt(6, {TargetKind::Files}));
    // Without .git only a.jpg, b.txt, c.JPG and d.jpg are left, 4 of 6.
    EXPECT_FALSE(fullAt(6, {TargetKind::Files, {}, {}, {u".git"}}));
    // The same 4 files plus root, pics, sub and deep make 8, so the folders are what reaches the
    // limit.
    EXPECT_TRUE(fullAt(6, {TargetKind::FilesAndFolders, {}, {}, {u".git"}}));
    // The six are root, .git, objects, pics, sub and deep, one short of the limit; the files seen
    // on the way do not count.
    EXPECT_FALSE(fullAt(7, {TargetKind::FoldersOnly}));  // six folders, no file
}

}  // namespace
}  // namespace yolt

/*
 * Checks that a preview planned over a snapshot gives the same outcome lines as one planned over
 * the disk itself. A table of cases covers taken, vacated, empty and repeated names, the program's
 * own files and a folder that cannot be listed. Further tests change the folder after the snapshot
 * was taken, count the folders listed under a file limit, and stop a walk midway. Each test works
 * in a temporary folder of its own, from which the request's paths and the program's files are
 * derived.
 */
#include "batch/disk_snapshot.h"

#include <gtest/gtest.h>

#include "batch/rename_run.h"
#include "platform/path_parts.h"
#include "testing/faulty_disk.h"
#include "testing/run_outcomes.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

struct Case {
    const char* what;
    std::vector<std::u16string> files;  // made in the temporary folder
    std::u16string search;
    std::u16string replace;
    // Relative to the temporary folder: "" is the folder itself, a final "/" stays as a separator.
    std::vector<std::u16string> paths;
    std::vector<std::u16string> unlistable;  // folders whose listing fails
    // In the order of the outcomes, one element for each file that fails.
    std::vector<Failure> failures;           // what the preview must show failing
};

// Each case needs at least one file that is renamed as well as its failures, since the test asks
// for both. In the case of vacated names, the first character goes: b1 becomes "1", ab1 then takes
// the free "b1", and cb1 wants "b1" too and fails with TakenByEarlier. In the case of the empty
// name, "abc" loses all three characters while "abcd" keeps "d". The path that is not there adds
// no failure of its own.
const Case kCases[] = {
    {"a new name that a file holds already, and a path that is not there",
     {u"files/abc1.txt", u"files/abc2.txt", u"files/X1.txt", u"files/sub/abc3.txt",
      u"files/other.txt"},
     u"abc",
     u"X",
     {u"files", u"nothing"},
     {},
     {Failure::TargetExists}},
    {"a name that would be empty",
     {u"files/abc", u"files/abcd"},
     u"\\1-3",
     u"",
     {u"files"},
     {},
     {Failure::EmptyName}},
    {"a file given twice, and once more by its folder",
     {u"files/abc1.txt", u"files/abc2.txt"},
     u"abc",
     u"X",
     {u"files/abc1.txt", u"files", u"files/abc1.txt"},
     {},
     {Failure::AlreadyRenamed, Failure::AlreadyRenamed}},
    {"a file given alone meets the names beside it",
     {u"files/abc1.txt", u"files/abc2.txt", u"files/X1.txt"},
     u"abc",
     u"X",
     {u"files/abc1.txt", u"files/abc2.txt"},
     {},
     {Failure::TargetExists}},
    {"a name an earlier rename vacates is free, one it takes is taken",
     {u"files/b1", u"files/ab1", u"files/cb1"},
     u"\\1-1",
     u"",
     {u"files/b1", u"files/ab1", u"files/cb1"},
     {},
     {Failure::TakenByEarlier}},
    {"the program's own files are neither renamed nor taken",
     {u"yolt.ini", u"q.ini", u"files/q.txt"},
     u"q",
     u"yolt",
     {u""},
     {},
     {Failure::OwnFile}},
    {"a folder given with a final separator",
     {u"files/abc.txt", u"files/X.txt", u"files/abcd.txt"},
     u"abc",
     u"X",
     {u"files/"},
     {},
     {Failure::TargetExists}},
    {"a folder that cannot be listed",
     {u"files/abc1", u"files/locked/abc2"},
     u"abc",
     u"X",
     {u"files"},
     {u"files/locked"},
     {Failure::UnreadableFolder}},
};

// A path of a case: "" is the folder itself, and a final "/" stays a separator.
std::u16string pathIn(const TempFolder& folder, const std::u16string& relative) {
    // Tested first, because back() must not be called on an empty string.
    if (relative.empty()) {
        return folder.path();
    }
    if (relative.back() == u'/') {
        // The separator is taken off and put back in the platform's own form, so the request
        // really ends in one.
        return folder.path(relative.substr(0, relative.size() - 1)) + kPathSeparator;
    }
    return folder.path(relative);
}

// The program files are derived from a yolt.exe in the temporary folder itself, which is what
// makes a yolt.ini there one of the program's own. The executable is not created.
RunRequest requestIn(const TempFolder& folder, const Case& test) {
    RunRequest request{.search = test.search,
                       .replace = test.replace,
                       .files = deriveProgramFiles(folder.path(u"yolt.exe"))};
    for (const std::u16string& relative : test.paths) {
        request.paths.push_back(pathIn(folder, relative));
    }
    return request;
}

// Keeps order and repeats, so a file that fails twice counts twice.
std::vector<Failure> failures(const RunResult& result) {
    std::vector<Failure> found;
    for (const FileOutcome& outcome : result.outcomes) {
        if (!outcome.renamed()) {
            found.push_back(outcome.failure);
        }
    }
    return found;
}

TEST(DiskSnapshot, APreviewOverTheSnapshotIsThePreviewOverTheDisk) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        for (const std::u16string& file : test.files) {
            folder.write(file);
        }
        FaultyDisk disk;
        for (const std::u16string& locked : test.unlistable) {
            // Must go through pathIn like the request's paths, so that the disk meets the folder
            // in the same spelling.
            disk.unlistable.insert(pathIn(folder, locked));
        }
        const RunRequest request = requestIn(folder, test);
        // A preview renames nothing, so the snapshot below is taken of the same tree.
        const RunResult direct = previewRename(request, disk);
        // Pins what the disk's own preview shows; without this and the next check, two equally
        // wrong or empty results would pass as equal.
        EXPECT_EQ(failures(direct), test.failures);
        EXPECT_GT(direct.renamed, 0);

        DiskSnapshot snapshot = DiskSnapshot::take(request.paths, request.files, disk);
        EXPECT_EQ(outcomeLines(previewRename(request, snapshot)), outcomeLines(direct));
    }
}

// Once taken, it answers from what it saw: the folders are not walked again, whatever happens to
// them, and each preview starts from the disk as it was.
TEST(DiskSnapshot, PlansAgainAndAgainWithoutTheDisk) {
    TempFolder folder;
    folder.write(u"files/abc1.txt");
    folder.write(u"files/abc2.txt");
    folder.write(u"files/X2.txt");
    RealDisk disk;
    // Only the texts and paths of the case are used here; the files were written above.
    const RunRequest request = requestIn(folder, {"", {}, u"abc", u"X", {u"files"}, {}, {}});
    const RunResult before = previewRename(request, disk);
    DiskSnapshot snapshot = DiskSnapshot::take(request.paths, request.files, disk);

    // A fresh walk would now find abc3.txt alone, so an answer taken from the disk could not match
    // `before`.
    std::filesystem::remove_all(nativePath(folder.path(u"files")));
    folder.write(u"files/abc3.txt");
    EXPECT_EQ(outcomeLines(previewRename(request, snapshot)), outcomeLines(before));
    // The second round shows that the first left no planned renames behind in the snapshot.
    EXPECT_EQ(outcomeLines(previewRename(request, snapshot)), outcomeLines(before));

    // Other texts over the same paths: the snapshot depends on the paths, not on what is searched
    // for.
    RunRequest other = request;
    other.search = u"\\1";
    other.replace = u"new_";
    const RunResult inserted = previewRename(other, snapshot);
    // The three files of the walk, abc1, abc2 and X2. With the new prefix none meets a name
    // already there.
    EXPECT_EQ(inserted.renamed, 3);
    for (const FileOutcome& outcome : inserted.outcomes) {
        EXPECT_TRUE(namePart(outcome.newPath).starts_with(u"new_")) << toUtf8(outcome.newPath);
    }
}

// Counts the folders it lists.
class CountingDisk : public RealDisk {
  public:
    int listed = 0;
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        ++listed;
        // The qualified call goes to the base class; unqualified it would call this override again
        // without end.
        return RealDisk::list(folder, visit);
    }
};

// A preview with a file limit refuses as the run would, from a snapshot that looked no further
// than the limit; below the limit it plans as the disk does.
TEST(DiskSnapshot, LooksNoFurtherThanTheFileLimit) {
    TempFolder folder;
    // Four folders of three files each make twelve files in all.
    for (const char16_t* sub : {u"a", u"b", u"c", u"d"}) {
        for (const char16_t* name : {u"abc1", u"abc2", u"abc3"}) {
            folder.write(u"files/" + std::u16string(sub) + u"/" + name);
        }
    }
    RunRequest request = requestIn(folder, {"", {}, u"abc", u"X", {u"files"}, {}, {}});
    // The limits stand for a walk that ends early, one reached exactly by the last file, and one
    // just out of reach.
    for (const std::size_t limit : {std::size_t{3}, std::size_t{12}, std::size_t{13}}) {
        SCOPED_TRACE(limit);
        // The request and the snapshot must have the same limit, or the preview could ask for more
        // than the walk looked at.
        request.fileLimit = limit;
        CountingDisk disk;
        DiskSnapshot snapshot = DiskSnapshot::take(request.paths, request.files, disk, limit);
        EXPECT_FALSE(snapshot.stopped());
        const RunResult planned = previewRename(request, snapshot);
        // The comparison run is not given `disk`, so its listings stay out of the count checked
        // below.
        EXPECT_EQ(outcomeLines(planned), outcomeLines(previewRename(request)));
        EXPECT_EQ(planned.refusal,
                  limit <= 12 ? RunResult::Refusal::TooManyFiles : RunResult::Refusal::None);
        // The folder given, and as many of the four below it as hold the files it found.
        EXPECT_EQ(disk.listed, limit == 3 ? 2 : 5);
    }
}

TEST(DiskSnapshot, AWalkStoppedOnRequestIsCutShortAndSaysSo) {
    TempFolder folder;
    for (const char16_t* name : {u"a/1", u"b/1", u"c/1"}) {
        folder.write(u"files/" + std::u16string(name));
    }
    const std::vector<std::u16string> paths = {folder.path(u"files")};
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    CountingDisk disk;
    int asked = 0;
    // The third time it is asked, the answer is to stop.
    const DiskSnapshot stopped =
        DiskSnapshot::take(paths, files, disk, std::nullopt, [&] { return ++asked > 2; });
    EXPECT_TRUE(stopped.stopped());
    // A whole walk would list four folders: files, a, b and c.
    EXPECT_LT(disk.listed, 4);
    // The counterpart: a callback that is given but never asks to stop leaves the snapshot whole.
    EXPECT_FALSE(
        DiskSnapshot::take(paths, files, disk, std::nullopt, [] { return false; }).stopped());
}

}  // namespace
}  // namespace yolt

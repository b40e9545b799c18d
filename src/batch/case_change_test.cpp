// Renames of letter case only, where names ignore case: through a temporary name, each file
// counted once by the run, its preview, its undo and its redo, and the previous run's log kept
// when nothing the run did stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "batch/disk_snapshot.h"
#include "batch/log_file.h"
#include "batch/real_disk.h"
#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "testing/memory_disk.h"
#include "testing/run_outcomes.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

// Where a test's files are: on a disk in memory that ignores letter case as Wine's does, or on
// the real one (whose names ignore case under Wine, and keep it on Linux).
struct Place {
    const char* what;
    std::function<std::unique_ptr<Disk>()> disk;
};

class CaseChange : public ::testing::Test {
  protected:
    std::u16string folderFor(Disk& disk) const {
        return dynamic_cast<MemoryDisk*>(&disk) != nullptr ? memoryPath(u"/p") : files.path(u"p");
    }

    void add(Disk& disk, const std::u16string& name) const {
        if (auto* memory = dynamic_cast<MemoryDisk*>(&disk)) {
            memory->addFile(memoryPath(u"/p/") + name);
        } else {
            files.write(u"p/" + name, "data");
        }
    }

    static std::vector<std::u16string> names(Disk& disk, const std::u16string& folder) {
        std::vector<std::u16string> listed;
        static_cast<void>(
            disk.list(folder, [&](const FolderEntry& entry) { listed.push_back(entry.name); }));
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    RunRequest request(const std::u16string& folder, std::u16string_view search,
                       std::u16string_view replace) const {
        return {.search = std::u16string(search),
                .replace = std::u16string(replace),
                .paths = {folder},
                .files = program,
                .naturalOrder = true};
    }

    const Place places[2] = {
        {"a disk that ignores case", [] { return std::make_unique<CaseBlindDisk>(); }},
        {"the real disk", [] { return std::make_unique<RealDisk>(); }},
    };
    TempFolder files;
    TempFolder state;
    const ProgramFiles program = deriveProgramFiles(state.path(u"yolt.exe"));
};

TEST_F(CaseChange, EachFileCountsOnceAndThePreviewIsTheRun) {
    struct Case {
        const char* what;
        std::vector<std::u16string> names;
        std::u16string search;
        std::u16string replace;
        std::vector<std::u16string> after;
    };
    const std::u16string longName(250, u'a');
    const std::u16string longest(251, u'b');
    const Case cases[] = {
        {"names in other letters, and one the rule leaves as it was",
         {u"kyoto_1.jpg", u"kyoto_2.jpg", u"KYOTO_9.jpg"},
         u"/kyoto/i",
         u"<upper>",
         {u"KYOTO_1.jpg", u"KYOTO_2.jpg", u"KYOTO_9.jpg"}},
        // "<name>.~1" would not fit: the temporary name is shorter.
        {"a name too long to take a mark in full",
         {longName + u".jpg"},
         u"/jpg$/",
         u"JPG",
         {longName + u".JPG"}},
        {"a name as long as a name may be",
         {longest + u".jpg"},
         u"/jpg$/",
         u"JPG",
         {longest + u".JPG"}},
    };
    for (const Case& test : cases) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(test.what) + " on " + place.what);
            std::filesystem::remove_all(nativePath(files.path(u"p")));
            std::filesystem::remove_all(nativePath(state.path(u"yolt.log.ini")));
            const std::unique_ptr<Disk> disk = place.disk();
            for (const std::u16string& name : test.names) {
                add(*disk, name);
            }
            const std::u16string folder = folderFor(*disk);
            const std::vector<std::u16string> before = names(*disk, folder);
            const RunRequest asked = request(folder, test.search, test.replace);
            const int count = static_cast<int>(test.names.size());

            const RunResult preview = previewRename(asked, *disk);
            const RunResult run = runRename(asked, *disk);
            EXPECT_EQ(outcomeLines(preview), outcomeLines(run));
            EXPECT_EQ(run.renamed, count);
            EXPECT_EQ(names(*disk, folder), test.after);

            const RunResult undo = undoLast({program, {}}, *disk);
            EXPECT_EQ(undo.renamed, count);
            EXPECT_EQ(undo.outcomes.size(), test.names.size());
            EXPECT_EQ(names(*disk, folder), before);
            const RunResult redo = undoLast({program, {}}, *disk);
            EXPECT_EQ(redo.renamed, count);
            EXPECT_EQ(redo.outcomes.size(), test.names.size());
            EXPECT_EQ(names(*disk, folder), test.after);
        }
    }
}

// A case change whose second step fails puts the file back; one whose first fails, or that finds
// no temporary name free, changes nothing. Either way nothing it did stands, so the previous run
// stays the one to undo.
TEST_F(CaseChange, OneThatChangesNothingLeavesThePreviousRunsLog) {
    struct Case {
        const char* what;
        std::vector<std::u16string> failing;  // renames to these names fail
        bool temporariesTaken;                // every temporary name has a file
    };
    const Case cases[] = {
        {"the second step fails", {u"ABC"}, false},
        {"the first step fails", {u"abc.~1"}, false},
        {"no temporary name is free", {}, true},
    };
    const std::string previous = "[0]\r\nold=p\r\nnew=q\r\n[n]\r\nn=1\r\n";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CaseBlindDisk disk;
        state.write(u"yolt.log.ini", previous);
        disk.addFile(memoryPath(u"/p/abc"));
        disk.addFile(memoryPath(u"/p/def"));
        for (const std::u16string& name : test.failing) {
            disk.failedRenames[memoryPath(u"/p/") + name] = {Failure::RenameFailed, {}};
        }
        for (int i = 1; test.temporariesTaken && i < 1000; ++i) {
            disk.addFile(memoryPath(u"/p/abc.~") + toUtf16(std::to_string(i)));
        }
        const std::vector<std::u16string> before = names(disk, memoryPath(u"/p"));
        const RunResult run = runRename(request(memoryPath(u"/p"), u"/^abc$/", u"<upper>"), disk);
        EXPECT_EQ(run.renamed, 0);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(names(disk, memoryPath(u"/p")), before);
        EXPECT_EQ(state.read(u"yolt.log.ini"), previous);
        EXPECT_FALSE(state.exists(u"yolt.new.ini"));

        // Beside a file whose case change stands, the log is the run's, with that file alone.
        const RunResult both =
            runRename(request(memoryPath(u"/p"), u"/^(abc|def)$/", u"<upper>"), disk);
        EXPECT_EQ(both.renamed, 1);
        const RenameLog log = readRenameLog(program.renameLog);
        ASSERT_EQ(log.records.size(), 2u);
        EXPECT_EQ(log.records[0].oldPath, memoryPath(u"/p/def"));
        EXPECT_EQ(log.records[1].newPath, memoryPath(u"/p/DEF"));
        EXPECT_EQ(undoLast({program, {}}, disk).renamed, 1);
        EXPECT_EQ(names(disk, memoryPath(u"/p")), before);
    }
}

#ifndef _WIN32
// Where names keep their case, "abc" and "ABC" can be two names of one file (hard links): the
// rename to "ABC" cannot be made, and the file stays as it was, under both.
TEST_F(CaseChange, TwoNamesOfOneFileInOtherLettersStayAndSoDoesThePreviousLog) {
    const std::string previous = "[0]\r\nold=p\r\nnew=q\r\n[n]\r\nn=1\r\n";
    state.write(u"yolt.log.ini", previous);
    files.write(u"p/abc", "data");
    std::filesystem::create_hard_link(nativePath(files.path(u"p/abc")),
                                      nativePath(files.path(u"p/ABC")));
    const RunResult run = runRename(request(files.path(u"p"), u"abc", u"ABC"));
    EXPECT_EQ(run.renamed, 0);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(state.read(u"yolt.log.ini"), previous);
    EXPECT_EQ(files.files(), (std::vector<std::u16string>{u"p/ABC", u"p/abc"}));
    RealDisk disk;
    EXPECT_TRUE(disk.sameFile(files.path(u"p/abc"), files.path(u"p/ABC")));
}
#endif

// A file system that ignores letter case though the system's form of names keeps it (a Linux one
// mounted with ignore_case): the preview, over the disk or over a snapshot of it, says what the run
// does.
TEST_F(CaseChange, WhereNamesIgnoreCaseUnsaidThePreviewIsTheRun) {
    struct Case {
        const char* what;
        std::vector<std::u16string> names;
        std::vector<std::u16string> paths;
        std::u16string search;
        std::u16string replace;
        std::vector<std::u16string> after;
    };
    const Case cases[] = {
        {"a case change", {u"abc", u"other"}, {u""}, u"abc", u"ABC", {u"ABC", u"other"}},
        {"a new name another file has in other letters",
         {u"abc", u"x"},
         {u"x"},
         u"x",
         u"ABC",
         {u"abc", u"x"}},
        {"a name an earlier file took in other letters",
         {u"b", u"xb"},
         {u""},
         u"/^x?b$/",
         u"B",
         {u"B", u"xb"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MemoryDisk disk(MemoryDisk::LetterCase::IgnoredUnsaid);
        for (const std::u16string& name : test.names) {
            disk.addFile(memoryPath(u"/p/") + name);
        }
        RunRequest asked = request(memoryPath(u"/p"), test.search, test.replace);
        asked.paths.clear();
        for (const std::u16string& path : test.paths) {
            asked.paths.push_back(path.empty() ? memoryPath(u"/p") : memoryPath(u"/p/") + path);
        }
        const RunResult preview = previewRename(asked, disk);
        DiskSnapshot snapshot = DiskSnapshot::take(asked.paths, program, disk);
        const RunResult previewOfSnapshot = previewRename(asked, snapshot);
        const RunResult run = runRename(asked, disk);
        EXPECT_EQ(outcomeLines(preview), outcomeLines(run));
        EXPECT_EQ(outcomeLines(previewOfSnapshot), outcomeLines(run));
        EXPECT_EQ(names(disk, memoryPath(u"/p")), test.after);
    }
}

// Writes to the rename log that fail, one or all from some point on, at every point of a run of
// case changes, some of whose steps fail: the run ends, every file it renamed is in the log where
// the undo finds it, and the undo puts every file back, or else the run changed nothing and the
// previous run is the one undone.
TEST_F(CaseChange, LogWritesFailingAtAnyPointLoseNothing) {
    const std::vector<std::u16string> originals = {u"a.jpg",  u"b.jpg", u"c.jpg",
                                                   u"g.jpeg", u"h.jpg", u"z_new"};
    const auto setUp = [&](CaseBlindDisk& disk) {
        for (const std::u16string& name : originals) {
            disk.addFile(memoryPath(u"/p/") + name);
        }
        disk.failedRenames[memoryPath(u"/p/b.JPG")] = {Failure::RenameFailed, {}};
        disk.failedRenames[memoryPath(u"/p/c.jpg.~1")] = {Failure::RenameFailed, {}};
        // The previous run renamed z_old to z_new.
        std::string previous;
        LogFile::appendRecord(previous, 0, memoryPath(u"/p/z_old"), memoryPath(u"/p/z_new"));
        previous += LogFile::countSection(1, LogDirection::Forward);
        ASSERT_TRUE(LogFile::replace(program.renameLog, previous));
    };
    RunRequest asked = request(memoryPath(u"/p"), u"/\\.jpe?g$/", u".JPG");
    int writes = 0;
    {
        CaseBlindDisk disk;
        setUp(disk);
        asked.logWriteFails = [&] { return ++writes < 0; };
        ASSERT_EQ(runRename(asked, disk).renamed, 3);
    }
    std::vector<std::u16string> previousUndone = originals;
    previousUndone.back() = u"z_old";
    for (const bool fromThenOn : {false, true}) {
        for (int failing = 0; failing <= writes; ++failing) {
            SCOPED_TRACE((fromThenOn ? "from write " : "write ") + std::to_string(failing));
            std::filesystem::remove(nativePath(program.errorLog));
            CaseBlindDisk disk;
            setUp(disk);
            int write = 0;
            asked.logWriteFails = [&] {
                const int now = write++;
                return fromThenOn ? now >= failing : now == failing;
            };
            const RunResult run = runRename(asked, disk);
            EXPECT_EQ(run.renamed + run.failed + run.notReached, 5);
            static_cast<void>(undoLast({program, {}}, disk));
            const std::vector<std::u16string> after = names(disk, memoryPath(u"/p"));
            if (after == previousUndone) {
                EXPECT_EQ(run.renamed, 0);
            } else {
                EXPECT_EQ(after, originals);
            }
        }
    }
}

}  // namespace
}  // namespace yolt

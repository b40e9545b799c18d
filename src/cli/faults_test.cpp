// Nothing is lost, whatever happens to a run or an undo: the real program killed at random
// moments, interrupted, raced by a second one, starved of disk space, and given hostile logs; then
// every file on disk is checked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "batch/rename_log.h"
#include "cli/cli_test_support.h"
#include "platform/file_lock.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// As many as make a kill land among the renames; YOLT_FAULT_FILES asks for more (20000, say).
const int kFiles = [] {
    const char* asked = std::getenv("YOLT_FAULT_FILES");
    return asked != nullptr ? std::max(100, std::atoi(asked)) : 1500;
}();

std::u16string original(int i) {
    return u"d/photo_abc_" + toUtf16(std::to_string(1000 + i)) + u".jpg";
}

std::u16string renamed(int i) {
    return u"d/photo_X_" + toUtf16(std::to_string(1000 + i)) + u".jpg";
}

std::vector<std::u16string> names(std::u16string (*name)(int)) {
    std::vector<std::u16string> all;
    for (int i = 0; i < kFiles; ++i) {
        all.push_back(name(i));
    }
    std::sort(all.begin(), all.end());
    return all;
}

class Faults : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < kFiles; ++i) {
            folder.write(original(i), std::to_string(i));
        }
    }

    std::vector<std::u16string> withBase(std::vector<std::u16string> arguments) const {
        arguments.insert(arguments.begin(), {u"--base", base});
        return arguments;
    }

    std::vector<std::u16string> runArguments() const {
        return withBase({u"--json", u"abc", u"X", folder.path(u"d")});
    }

    ProgramRun yolt(std::vector<std::u16string> arguments) const {
        return runYolt(withBase(std::move(arguments)));
    }

    ChildProcess start(const std::vector<std::u16string>& arguments,
                       ChildOptions options = {}) const {
        std::optional<ChildProcess> child = ChildProcess::start(yoltProgram(), arguments, options);
        EXPECT_TRUE(child);
        return std::move(*child);
    }

    // The program with files it writes limited to `bytes` (a disk that fills up), its output
    // and errors captured through a pipe, which the limit does not touch.
    ProgramRun limited(std::uint64_t bytes, std::vector<std::u16string> arguments) const {
        arguments = withBase(std::move(arguments));
        arguments.insert(arguments.begin(),
                         {u"-c",
                          u"set -o pipefail; trap '' XFSZ; prlimit --fsize=" +
                              toUtf16(std::to_string(bytes)) + u" -- \"$0\" \"$@\" 2>&1 | cat",
                          yoltProgram()});
        return runProgram(u"/bin/bash", arguments);
    }

    // Waits until the file is there (a run that has started its work), or `output` holds
    // something (a run that is done already), however busy the machine: at most a minute.
    bool appears(std::u16string_view name, std::u16string_view output = {}) const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (state.exists(name) || (!output.empty() && !state.read(output).empty())) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // The files under d.
    std::vector<std::u16string> files() const {
        std::vector<std::u16string> all;
        for (const std::u16string& name : folder.files()) {
            if (name.starts_with(u"d/")) {
                all.push_back(name);
            }
        }
        return all;
    }

    // The undo, and what its JSON summary says.
    nlohmann::json undo(int expectedStatus) const {
        const ProgramRun run = yolt({u"--json", u"--undo"});
        EXPECT_EQ(run.status, expectedStatus) << run.err;
        const std::vector<nlohmann::json> lines = jsonLines(run.out);
        return lines.empty() ? nlohmann::json() : lines.back();
    }

    void expectEveryFileAsMade() const {
        EXPECT_EQ(files(), names(original));
        for (int i = 0; i < kFiles; i += 97) {
            EXPECT_EQ(folder.read(original(i)), std::to_string(i));
        }
    }

    TempFolder folder;
    TempFolder state;
    const std::u16string base = state.path(u"yolt");
    std::mt19937 random{20261216};
};

// However a run ends, the next undo puts back every file it renamed, calls no file it never
// touched a failure, and undoing again redoes exactly what it did.
TEST_F(Faults, ARunKilledAtAnyMomentIsUndoneWhole) {
    std::uniform_int_distribution<int> delay(0, 30 * kFiles / 1500);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const std::string previousLog = state.read(u"yolt.log.ini");
        ChildProcess run = start(runArguments());
        if (round % 2 == 0) {
            appears(u"yolt.lock");  // kill it in the middle of its work
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        run.send(Signal::Kill);
        run.wait();

        if (files() == names(original)) {
            // Killed before its first rename: the log is still the previous run's, whose undo
            // would redo that run; the new log, if any, is dropped by the next run or undo.
            EXPECT_EQ(state.read(u"yolt.log.ini"), previousLog);
            continue;
        }
        const auto before = files();
        const ProgramRun firstUndo = yolt({u"--json", u"--undo"});
        const nlohmann::json first = jsonLines(firstUndo.out).back();
        EXPECT_EQ(first.value("failed", -1), 0);
        EXPECT_GT(first.value("renamed", 0), 0);
        EXPECT_EQ(firstUndo.status, 0);
        expectEveryFileAsMade();
        EXPECT_EQ(undo(0).value("failed", -1), 0);  // the redo
        EXPECT_EQ(files(), before);
        EXPECT_EQ(undo(0).value("failed", -1), 0);
        expectEveryFileAsMade();
    }
}

// Every file and folder under `root`, relative, folders ending in "/".
std::vector<std::u16string> treeUnder(const std::u16string& root) {
    std::vector<std::u16string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(toUtf8(root)))) {
        const std::u16string name = toUtf16(entry.path().string()).substr(root.size() + 1);
        names.push_back(entry.is_directory() ? name + u"/" : name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// With folders renamed too, each after everything it holds: wherever the kill falls, the undo
// puts back every file and every folder, and the redo and a second undo go the whole way again.
TEST_F(Faults, ARunWithFoldersKilledAtAnyMomentIsUndoneWhole) {
    for (int i = 0; i < kFiles; ++i) {
        folder.write(u"t/abc_" + toUtf16(std::to_string(i / 100)) + u"/abc_sub_" +
                         toUtf16(std::to_string(i / 10 % 10)) + u"/photo_abc_" +
                         toUtf16(std::to_string(i)) + u".jpg",
                     std::to_string(i));
    }
    const std::u16string root = folder.path(u"t");
    const std::vector<std::u16string> made = treeUnder(root);
    const auto expectEverythingAsMade = [&] {
        EXPECT_EQ(treeUnder(root), made);
        EXPECT_EQ(folder.read(u"t/abc_0/abc_sub_0/photo_abc_3.jpg"), "3");
    };
    std::uniform_int_distribution<int> delay(0, 30 * kFiles / 1500);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ChildProcess run = start(withBase({u"--json", u"--folders", u"abc", u"X", root}));
        if (round % 2 == 0) {
            appears(u"yolt.lock");
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        } else {
            // The folders come after every file: the kill falls among them.
            const int last = kFiles - 1;
            const fs::path lastFile(
                toUtf8(folder.path(u"t/abc_" + toUtf16(std::to_string(last / 100)) + u"/abc_sub_" +
                                   toUtf16(std::to_string(last / 10 % 10)) + u"/photo_X_" +
                                   toUtf16(std::to_string(last)) + u".jpg")));
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!fs::exists(lastFile) && fs::exists(lastFile.parent_path()) &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(100us);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100 * delay(random)));
        }
        run.send(Signal::Kill);
        run.wait();
        const std::vector<std::u16string> before = treeUnder(root);
        if (before == made) {
            continue;
        }
        const nlohmann::json first = undo(0);
        EXPECT_EQ(first.value("failed", -1), 0);
        expectEverythingAsMade();
        EXPECT_EQ(undo(0).value("failed", -1), 0);  // the redo
        EXPECT_EQ(treeUnder(root), before);
        EXPECT_EQ(undo(0).value("failed", -1), 0);
        expectEverythingAsMade();
    }
}

TEST_F(Faults, AnUndoKilledAtAnyMomentIsFinishedByTheNextOne) {
    std::uniform_int_distribution<int> delay(0, 20 * kFiles / 1500);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
        ChildProcess undoing = start(withBase({u"--undo"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        undoing.send(Signal::Kill);
        undoing.wait();

        // Unless it finished before the kill (its own log in place, its scratch file gone), the
        // next undo finishes it.
        const bool finished =
            !state.exists(u"yolt.und.ini") &&
            readRenameLog(state.path(u"yolt.log.ini")).direction == LogDirection::Back;
        if (!finished) {
            EXPECT_EQ(undo(0).value("failed", -1), 0);
        }
        expectEveryFileAsMade();
        // The undo of the undo renames every file forward again.
        EXPECT_EQ(undo(0).value("renamed", -1), kFiles);
        EXPECT_EQ(files(), names(renamed));
        EXPECT_EQ(undo(0).value("renamed", -1), kFiles);
        expectEveryFileAsMade();
    }
}

// Ctrl-C, SIGTERM and SIGHUP: the file in hand is finished, the logs closed, the summary
// printed, and the exit status tells which.
TEST_F(Faults, AnInterruptedRunStopsCleanlyAndIsUndoneWhole) {
    const std::pair<Signal, int> signals[] = {
        {Signal::Interrupt, 130}, {Signal::Terminate, 143}, {Signal::HangUp, 129}};
    for (const auto& [signal, status] : signals) {
        SCOPED_TRACE(status);
        // The round before left its undo's log, or none.
        const std::string previousLog = state.read(u"yolt.log.ini");
        const bool previousThere = state.exists(u"yolt.log.ini");
        fs::remove(nativePath(state.path(u"out")));
        ChildOptions options;
        options.outputFile = state.path(u"out");
        ChildProcess run = start(runArguments(), options);
        // At work, its signals caught; or, on a busy machine, done already.
        ASSERT_TRUE(appears(u"yolt.lock", u"out"));
        std::this_thread::sleep_for(5ms);  // most likely among its renames
        run.send(signal);
        const int ended = run.wait();
        const std::vector<nlohmann::json> lines = jsonLines(state.read(u"out"));
        ASSERT_FALSE(lines.empty());
        const nlohmann::json summary = lines.back();
        EXPECT_EQ(summary["type"], "summary");
        if (ended == 0) {
            // It had finished before the signal: the next round starts from the files as made.
            EXPECT_EQ(summary["renamed"], kFiles);
            EXPECT_EQ(undo(0)["renamed"], kFiles);
            expectEveryFileAsMade();
            continue;
        }
        EXPECT_EQ(ended, status);
        EXPECT_EQ(summary["interrupted"], true);
        EXPECT_EQ(summary["renamed"].get<std::size_t>() + 1, lines.size());
        if (summary["renamed"] == 0) {
            // Stopped before its first rename: the previous log is still the one to undo.
            EXPECT_EQ(state.exists(u"yolt.log.ini"), previousThere);
            EXPECT_EQ(state.read(u"yolt.log.ini"), previousLog);
            expectEveryFileAsMade();
            continue;
        }
        // The log is whole: it holds its count.
        EXPECT_NE(state.read(u"yolt.log.ini").find("[n]\r\nn="), std::string::npos);
        EXPECT_EQ(undo(0)["renamed"], summary["renamed"]);
        expectEveryFileAsMade();
    }
}

TEST_F(Faults, ARunOrUndoWhileAnotherWorksIsRefusedAndTouchesNothing) {
    folder.write(u"e/abc");
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    const std::string log = state.read(u"yolt.log.ini");
    {
        // Another program working on the same files holds their lock.
        const FileLock other = FileLock::tryAcquire(base + u".lock");
        ASSERT_EQ(other.status(), FileLock::Status::Held);
        for (const std::vector<std::u16string>& arguments :
             {std::vector<std::u16string>{u"abc", u"X", folder.path(u"e")},
              std::vector<std::u16string>{u"--undo"}}) {
            const ProgramRun refused = yolt(arguments);
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.err, "Another conversion is in progress.\n");
        }
    }
    EXPECT_TRUE(folder.exists(u"e/abc"));
    EXPECT_EQ(files(), names(renamed));
    EXPECT_EQ(state.read(u"yolt.log.ini"), log);
}

// Two runs started at once on the same files: whichever order they take, one undo afterwards
// puts every file back.
TEST_F(Faults, TwoRunsAtOnceLeaveOneUndoThatPutsEverythingBack) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ChildProcess first = start(runArguments());
        ChildProcess second = start(runArguments());
        const int one = first.wait();
        const int other = second.wait();
        // One renamed everything; the other was refused (1) or found nothing left (3).
        EXPECT_TRUE((one == 0 && (other == 1 || other == 3)) ||
                    (other == 0 && (one == 1 || one == 3)))
            << one << " " << other;
        EXPECT_EQ(files(), names(renamed));
        EXPECT_EQ(undo(0)["renamed"], kFiles);
        expectEveryFileAsMade();
    }
}

// The size of the rename log of a whole run of the files under d, which replaces the first log
// there was.
std::uint64_t logSize(const TempFolder& folder, const std::vector<std::u16string>& order) {
    std::uint64_t size =
        std::string(
            "[run]\r\ntime=2026-12-17 10:53:00\r\nsearch=abc\r\nreplace=X\r\nreplaces=1\r\n")
            .size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string from = toUtf8(folder.path(order[i]));
        std::string to = from;
        to.replace(to.rfind("abc"), 3, "X");
        size += ("[" + std::to_string(i) + "]\r\nold=" + from + "\r\nnew=" + to + "\r\n").size();
    }
    return size;
}

// A disk that fills up: a record that cannot be written means its file is not renamed, and the
// report says so; the count that cannot be written leaves a log the undo still reads whole.
TEST_F(Faults, WritesThatFailAreReportedAndNothingIsLost) {
    const ProgramRun run = limited(20000, {u"--json", u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 1);
    std::vector<nlohmann::json> lines;
    for (const std::string& line : outputLines(run.out)) {
        if (line.starts_with("{")) {
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    ASSERT_GE(lines.size(), 2u);
    const nlohmann::json summary = lines.back();
    EXPECT_GT(summary["renamed"].get<int>(), 0);
    EXPECT_EQ(summary["renamed"].get<int>() + summary["failed"].get<int>(), kFiles);
    EXPECT_EQ(lines[lines.size() - 2]["reason"], "log_write_failed");
    EXPECT_EQ(undo(0)["renamed"], summary["renamed"]);
    expectEveryFileAsMade();

    // Room for every record but not for the count.
    std::vector<std::u16string> order;
    for (const nlohmann::json& line :
         jsonLines(yolt({u"--json", u"-n", u"abc", u"X", folder.path(u"d")}).out)) {
        if (line["type"] == "file") {
            order.push_back(
                toUtf16(line["path"].get<std::string>()).substr(folder.path().size() + 1));
        }
    }
    const ProgramRun noCount = limited(logSize(folder, order), {u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(noCount.status, 1);
    EXPECT_NE(noCount.out.find("could not finish the rename log"), std::string::npos);
    EXPECT_EQ(files(), names(renamed));
    EXPECT_EQ(undo(0)["renamed"], kFiles);
    expectEveryFileAsMade();
}

TEST_F(Faults, AnUndoThatCannotWriteItsRecordStillRevertsAndTheNextOneFinishesIt) {
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    const ProgramRun full = limited(100, {u"--undo"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.out.find("could not write its own record"), std::string::npos);
    expectEveryFileAsMade();
    EXPECT_TRUE(state.exists(u"yolt.log.ini"));

    // The next undo finds every file back and writes the record the last one could not.
    EXPECT_EQ(undo(0)["failed"], 0);
    expectEveryFileAsMade();
    EXPECT_EQ(undo(0)["renamed"], kFiles);
    EXPECT_EQ(files(), names(renamed));
}

// The names a file has had: as made, and as each run over the same files left it.
std::u16string nameIn(int run, int i) {
    static const char16_t* const marks[] = {u"abc", u"X", u"Y", u"Z"};
    return u"d/photo_" + std::u16string(marks[run]) + u"_" + toUtf16(std::to_string(1000 + i)) +
           u".jpg";
}

// Every file is under a name one of the runs `0…runs` gave it, each file once.
void expectEachFileUnderANameARunGave(const std::vector<std::u16string>& files, int runs) {
    std::map<std::u16string, int> fileOf;
    for (int i = 0; i < kFiles; ++i) {
        for (int run = 0; run <= runs; ++run) {
            fileOf.emplace(nameIn(run, i), i);
        }
    }
    std::set<int> seen;
    for (const std::u16string& name : files) {
        const auto known = fileOf.find(name);
        ASSERT_NE(known, fileOf.end()) << toUtf8(name);
        EXPECT_TRUE(seen.insert(known->second).second) << toUtf8(name);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kFiles);
}

// A run killed at any moment, the moment its log replaces the previous one and that one goes into
// the history included: afterwards each file is under a name one of the runs gave it, the history
// holds every run that changed something once, and undoing back across them brings back every
// first name.
TEST_F(Faults, ARunKilledAsItMovesTheLogIntoTheHistoryLosesNoRun) {
    std::uniform_int_distribution<int> delay(0, 30 * kFiles / 1500);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
        const std::string firstLog = state.read(u"yolt.log.ini");
        const std::size_t kept = jsonLines(yolt({u"--json", u"--history"}).out).size();
        ChildProcess run = start(withBase({u"X", u"Y", folder.path(u"d")}));
        if (round % 2 == 0) {
            appears(u"yolt.lock");  // kill it in the middle of its work
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        run.send(Signal::Kill);
        run.wait();
        expectEachFileUnderANameARunGave(files(), 2);

        const std::vector<nlohmann::json> history = jsonLines(yolt({u"--json", u"--history"}).out);
        const bool changed = files() != std::vector<std::u16string>(names(renamed));
        // The killed run is one more run when it changed something, and no run otherwise.
        ASSERT_EQ(history.size(), kept + (changed ? 1 : 0));
        EXPECT_EQ(history[changed ? 1 : 0]["search"], "abc");
        if (!changed) {
            EXPECT_EQ(state.read(u"yolt.log.ini"), firstLog);
        }
        const ProgramRun back =
            yolt({u"--json", u"--undo-to", toUtf16(std::to_string(changed ? 2 : 1))});
        EXPECT_EQ(back.status, 0) << back.err;
        expectEveryFileAsMade();
    }
}

// An undo back across three runs killed at any moment: each file stands as one run left it, and
// going back again finishes the work; the history then shows the three undone, and the redo takes
// every file to its last name.
TEST_F(Faults, AnUndoBackAcrossRunsKilledAtAnyMomentIsFinishedByTheNextOne) {
    std::uniform_int_distribution<int> delay(0, 60 * kFiles / 1500);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        for (int run = 0; run < 3; ++run) {
            ASSERT_EQ(yolt({run == 0   ? u"abc"
                            : run == 1 ? u"X"
                                       : u"Y",
                            run == 0   ? u"X"
                            : run == 1 ? u"Y"
                                       : u"Z",
                            folder.path(u"d")})
                          .status,
                      0);
        }
        ChildProcess back = start(withBase({u"--undo-to", u"3"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        back.send(Signal::Kill);
        back.wait();
        expectEachFileUnderANameARunGave(files(), 3);

        const ProgramRun finish = yolt({u"--json", u"--undo-to", u"3"});
        EXPECT_TRUE(finish.status == 0 || finish.status == 3) << finish.err;
        expectEveryFileAsMade();
        const std::vector<nlohmann::json> history = jsonLines(yolt({u"--json", u"--history"}).out);
        ASSERT_GE(history.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(history[i]["state"], "undone");
            EXPECT_EQ(history[i]["cut_short"], false);
        }
        const ProgramRun redo = yolt({u"--redo-to", u"3"});
        EXPECT_EQ(redo.status, 0) << redo.err << yolt({u"--history"}).out;
        std::vector<std::u16string> last;
        for (int i = 0; i < kFiles; ++i) {
            last.push_back(nameIn(3, i));
        }
        std::sort(last.begin(), last.end());
        EXPECT_EQ(files(), last);
        EXPECT_EQ(yolt({u"--undo-to", u"3"}).status, 0);
        expectEveryFileAsMade();
    }
}

// A history that cannot be written (a read-only file system, a full one, no folder to be had)
// refuses the run that would drop the previous log: nothing is renamed, and the previous run can
// still be undone.
TEST_F(Faults, ARunWhoseHistoryCannotBeWrittenIsRefusedAndRenamesNothing) {
    folder.write(u"e/abc");
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    const std::string log = state.read(u"yolt.log.ini");
    const std::u16string history = state.path(u"yolt.history");
    struct Case {
        const char* name;
        std::vector<std::u16string> mount;  // options of a tmpfs mounted on the history folder
        const char* reason;
    };
    const Case cases[] = {
        {"read-only", {u"-o", u"ro,size=64k"}, "Read-only file system"},
        {"full", {u"-o", u"size=4k"}, "No space left on device"},
        {"a file in its place", {}, "File exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(nativePath(history));
        if (c.mount.empty()) {
            state.write(u"yolt.history", "not a folder");
        } else {
            fs::create_directories(nativePath(history));
            std::vector<std::u16string> arguments{u"-t", u"tmpfs"};
            arguments.insert(arguments.end(), c.mount.begin(), c.mount.end());
            arguments.insert(arguments.end(), {u"tmpfs", history});
            const ProgramRun mounted = runProgram(u"/bin/mount", arguments);
            if (mounted.status != 0) {
                GTEST_SKIP() << "cannot mount a tmpfs here: " << mounted.err;
            }
            // Full: a file takes every block there is.
            std::ofstream(nativePath(history + u"/filler"), std::ios::binary)
                << std::string(64 * 1024, 'x');
        }
        const ProgramRun refused = yolt({u"abc", u"X", folder.path(u"e")});
        if (!c.mount.empty()) {
            runProgram(u"/bin/umount", {history});
        }
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("cannot keep the rename log in the history"), std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_TRUE(folder.exists(u"e/abc"));
        EXPECT_EQ(files(), names(renamed));
        EXPECT_EQ(state.read(u"yolt.log.ini"), log);
    }
    fs::remove_all(nativePath(history));
    EXPECT_EQ(undo(0)["renamed"], kFiles);
    expectEveryFileAsMade();
}

TEST_F(Faults, ATinyDiskFailsVisiblyAndLosesNothing) {
    const fs::path mount = nativePath(folder.path(u"tiny"));
    fs::create_directories(mount);
    const ProgramRun mounted = runProgram(
        u"/bin/mount", {u"-t", u"tmpfs", u"-o", u"size=64k", u"tmpfs", folder.path(u"tiny")});
    if (mounted.status != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mounted.err;
    }
    const std::u16string tinyBase = folder.path(u"tiny/yolt");
    const ProgramRun run =
        runYolt({u"--json", u"--base", tinyBase, u"abc", u"X", folder.path(u"d")});
    const nlohmann::json summary = jsonLines(run.out).back();
    const int done = summary["renamed"].get<int>();
    EXPECT_EQ(done + summary["failed"].get<int>(), kFiles);
    EXPECT_EQ(run.status, done == kFiles ? 0 : 1);
    const ProgramRun back = runYolt({u"--json", u"--base", tinyBase, u"--undo"});
    EXPECT_EQ(jsonLines(back.out).back()["renamed"], done);
    runProgram(u"/bin/umount", {folder.path(u"tiny")});
    expectEveryFileAsMade();
}

// A file system without a rename that never replaces (ntfs-3g): each rename is a new link and
// the old name's removal, and a kill between the two leaves one file under two names. The program
// is killed at the removal of its n-th name (by strace, so that the kill falls exactly there):
// then the undo puts every file back whole, and a run first settles what the kill left. Where
// names also ignore letter case, case changes go the same way through temporary names.
TEST_F(Faults, OnAFileSystemWithoutAtomicRenamesAKillBetweenLinkAndRemovalLosesNothing) {
    struct Mode {
        const char* what;
        std::u16string options;
        std::u16string search;
        std::u16string replace;
        bool namesShowCase;  // the listing shows names as given (not so with ignore_case)
    };
    const Mode modes[] = {
        {"ntfs-3g", u"", u"abc", u"X", true},
        {"ntfs-3g ignoring case", u"-o ignore_case", u"/abc/", u"<upper>", false},
    };
    const std::u16string mount = folder.path(u"ntfs");
    const std::u16string image = folder.path(u"ntfs.img");
    const auto shell = [](const std::u16string& command) {
        return runProgram(u"/bin/sh", {u"-c", command},
                          {{"PATH", "/usr/sbin:/usr/bin:/sbin:/bin"}});
    };
    constexpr int kFilesThere = 30;
    const auto made = [&](int i) {
        return u"ntfs/d/photo_abc_" + toUtf16(std::to_string(1000 + i)) + u".jpg";
    };
    // Every file under its original name alone, whole.
    const auto expectAsMade = [&] {
        std::vector<std::u16string> expected;
        for (int i = 0; i < kFilesThere; ++i) {
            expected.push_back(made(i));
            EXPECT_EQ(folder.read(made(i)), std::to_string(i));
        }
        std::vector<std::u16string> there;
        for (const std::u16string& name : folder.files()) {
            if (name.starts_with(u"ntfs/")) {
                there.push_back(name);
            }
        }
        EXPECT_EQ(there, expected);
    };
    // Whatever happens, the file system goes before its folder does.
    struct Unmount {
        std::function<void()> unmount;
        ~Unmount() { unmount(); }
    } const unmount{[&] { shell(u"fusermount -u '" + mount + u"' 2>/dev/null"); }};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        fs::create_directories(nativePath(mount));
        const ProgramRun mounted =
            shell(u"truncate -s 32M '" + image + u"' && mkntfs -q -F -f '" + image +
                  u"' >/dev/null 2>&1 && lowntfs-3g " + mode.options + u" '" + image + u"' '" +
                  mount + u"' && command -v strace");
        if (mounted.status != 0) {
            GTEST_SKIP() << "no ntfs-3g, fuse or strace here: " << mounted.err;
        }
        for (int i = 0; i < kFilesThere; ++i) {
            folder.write(made(i), std::to_string(i));
        }
        const std::vector<std::u16string> arguments =
            withBase({u"--json", mode.search, mode.replace, folder.path(u"ntfs/d")});
        for (const int kill : {1, 2, 3, 4, 5, 7, 10, 16, 25, 40}) {
            SCOPED_TRACE(kill);
            std::vector<std::u16string> traced = {
                u"-f",
                u"-o",
                u"/dev/null",
                u"-e",
                u"trace=unlinkat",
                u"-e",
                u"inject=unlinkat:signal=KILL:when=" + toUtf16(std::to_string(kill)),
                yoltProgram()};
            traced.insert(traced.end(), arguments.begin(), arguments.end());
            static_cast<void>(runProgram(u"/usr/bin/strace", traced));
            if (kill % 2 == 1) {
                // A second run settles the file the kill fell on before anything else: no file
                // is left under two names, nor under a temporary one.
                const ProgramRun next = runYolt(arguments);
                EXPECT_NE(next.status, 1) << next.out << next.err;
                for (const std::u16string& name : folder.files()) {
                    EXPECT_EQ(name.find(u".~"), std::u16string::npos) << toUtf8(name);
                }
                std::set<std::string> contents;
                for (const std::u16string& name : folder.files()) {
                    if (name.starts_with(u"ntfs/")) {
                        EXPECT_TRUE(contents.insert(folder.read(name)).second) << toUtf8(name);
                    }
                }
                EXPECT_EQ(contents.size(), static_cast<std::size_t>(kFilesThere));
                // Back as made, for the next round: the names the runs gave are taken back.
                for (const std::u16string& name : folder.files()) {
                    if (name.starts_with(u"ntfs/")) {
                        fs::remove(nativePath(folder.path(name)));
                    }
                }
                for (int i = 0; i < kFilesThere; ++i) {
                    folder.write(made(i), std::to_string(i));
                }
                fs::remove(nativePath(state.path(u"yolt.log.ini")));
                continue;
            }
            // Files not under their original name alone: each is put back, and counted once.
            int away = 0;
            for (int i = 0; mode.namesShowCase && i < kFilesThere; ++i) {
                const std::string content = std::to_string(i);
                int names = 0;
                bool atOriginal = false;
                for (const std::u16string& name : folder.files()) {
                    if (name.starts_with(u"ntfs/") && folder.read(name) == content) {
                        ++names;
                        atOriginal = atOriginal || name == made(i);
                    }
                }
                away += names == 1 && atOriginal ? 0 : 1;
            }
            const ProgramRun undone = yolt({u"--json", u"--undo"});
            const nlohmann::json summary = jsonLines(undone.out).back();
            EXPECT_EQ(summary.value("failed", -1), 0) << undone.out;
            if (mode.namesShowCase) {
                EXPECT_EQ(summary.value("renamed", 0), away) << undone.out;
            }
            expectAsMade();
        }
        EXPECT_EQ(shell(u"fusermount -u '" + mount + u"'").status, 0);
        fs::remove(nativePath(image));
    }
}

TEST_F(Faults, HostileLogsAreReadWithinBounds) {
    // A count far beyond the records: only the records there are read, and the missing ones are
    // told of.
    fs::rename(nativePath(folder.path(original(0))), nativePath(folder.path(renamed(0))));
    state.write(u"yolt.log.ini", "[0]\r\nold=" + toUtf8(folder.path(original(0))) +
                                     "\r\nnew=" + toUtf8(folder.path(renamed(0))) +
                                     "\r\n[n]\r\nn=2147483647\r\n");
    const ProgramRun damaged = yolt({u"--json", u"--undo"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(jsonLines(damaged.out).back()["renamed"], 1);
    EXPECT_NE(damaged.err.find("names 2147483646 records it does not hold"), std::string::npos);
    expectEveryFileAsMade();

    // A huge log: read in memory a small multiple of its size.
    std::string huge = "[0]\r\nold=" + toUtf8(folder.path(u"gone-a")) +
                       "\r\nnew=" + toUtf8(folder.path(u"gone-b")) + "\r\n";
    while (huge.size() < 40'000'000) {
        huge += "; " + std::string(1000, 'x') + "\r\n[7777777]\r\nold=c\r\n";
    }
    state.write(u"yolt.log.ini", huge);
#ifdef YOLT_SANITIZED
    constexpr bool kLimitMemory = false;  // the sanitizers take their own address space
#else
    constexpr bool kLimitMemory = true;
#endif
    ChildOptions bounded;
    bounded.outputFile = state.path(u"out");
    if (kLimitMemory) {
        bounded.memoryLimit = 400'000'000;  // the log is 40 MB
    }
    EXPECT_EQ(start(withBase({u"--json", u"--undo"}), bounded).wait(), 1);
    // "gone-b" is not there; the record numbered 7777777, without its "new", is taken for one a
    // kill cut short (the log has no count).
    EXPECT_EQ(jsonLines(state.read(u"out")).back()["failed"], 1);

    // A stale scratch file full of records of its own does not slow the next undo down, nor
    // find its way into the log.
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    std::string stale;
    for (int i = 0; i < 4999; ++i) {
        stale +=
            "[" + std::to_string(i) + "]\r\nold=" + toUtf8(folder.path(u"s")) + "\r\nnew=x\r\n";
    }
    state.write(u"yolt.und.ini", stale);
    EXPECT_EQ(undo(0)["renamed"], kFiles);
    expectEveryFileAsMade();
    EXPECT_EQ(state.read(u"yolt.log.ini").find(toUtf8(folder.path(u"s"))), std::string::npos);

    // A stale scratch file is started afresh, and one planted as a link is never written through.
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    const std::u16string victim = folder.write(u"victim.txt", "precious");
    fs::create_symlink(nativePath(victim), nativePath(state.path(u"yolt.und.ini")));
    EXPECT_EQ(undo(0)["renamed"], kFiles);
    EXPECT_EQ(folder.read(u"victim.txt"), "precious");
    expectEveryFileAsMade();
    EXPECT_FALSE(state.exists(u"yolt.und.ini"));
}

TEST_F(Faults, ALogRecordNamingTheProgramsOwnFilesIsRefused) {
    const std::u16string user = folder.write(u"q.ini", "mine");
    state.write(u"yolt.log.ini", "[0]\r\nold=" + toUtf8(base + u".und.ini") +
                                     "\r\nnew=" + toUtf8(user) + "\r\n[1]\r\nold=" + toUtf8(user) +
                                     "\r\nnew=" + toUtf8(base + u".ini") + "\r\n[n]\r\nn=2\r\n");
    state.write(u"yolt.ini", "[fnd]\r\n");
    const ProgramRun run = yolt({u"--json", u"--undo"});
    EXPECT_EQ(run.status, 1);
    const std::vector<nlohmann::json> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["reason"], "own_file");
    EXPECT_EQ(lines[1]["reason"], "own_file");
    EXPECT_EQ(folder.read(u"q.ini"), "mine");
    EXPECT_EQ(state.read(u"yolt.ini"), "[fnd]\r\n");
}

// A tree deeper than the system takes in one path (PATH_MAX): its files are renamed name by name
// in their open folders, undone and redone like any others.
TEST_F(Faults, APathBeyondTheSystemsLimitIsRenamedUndoneAndRedone) {
    // Made and looked at one folder at a time from inside the last: no path to it fits the
    // system's limit.
    const std::u16string walk =
        u"import os, sys\nos.chdir(sys.argv[1])\nfor _ in range(25):\n"
        u"    os.makedirs('f' * 200, exist_ok=True)\n    os.chdir('f' * 200)\n";
    const auto deep = [&](const std::u16string& then) {
        const ProgramRun run =
            runProgram(u"/usr/bin/python3", {u"-c", walk + then, folder.path(u"deep")});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    };
    folder.makeFolder(u"deep");
    deep(u"open('abc', 'w').write('x')");
    const auto names = [&] { return deep(u"print(sorted(os.listdir('.')))"); };
    EXPECT_EQ(yolt({u"--json", u"abc", u"X", folder.path(u"deep")}).status, 0);
    EXPECT_EQ(names(), "['X']\n");
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(names(), "['abc']\n");
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(names(), "['X']\n");
    runProgram(u"/bin/rm", {u"-rf", folder.path(u"deep")});
}

// A FIFO where one of the program's files goes: no run or undo waits on it for good. Each goes on
// or refuses, naming the file, and nothing is lost.
TEST_F(Faults, AFifoAtAProgramFilesPathIsNeverWaitedOn) {
    // Only a run that hangs meets the limit.
    const auto within = [&](std::vector<std::u16string> arguments) {
        arguments = withBase(std::move(arguments));
        arguments.insert(arguments.begin(), {u"-s", u"KILL", u"300", yoltProgram()});
        return runProgram(u"/usr/bin/timeout", arguments, testEnvironment());
    };
    const fs::path kept = nativePath(state.path(u"kept"));
    for (const char16_t* name : {u"yolt.ini", u"yolt.log.ini", u"yolt.err.ini", u"yolt.und.ini",
                                 u"yolt.lock", u"yolt.new.ini"}) {
        for (const bool undoing : {false, true}) {
            SCOPED_TRACE(toUtf8(name) + (undoing ? " undo" : " run"));
            if (undoing) {
                ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
            }
            const fs::path fifo = nativePath(state.path(name));
            if (fs::exists(fifo)) {
                fs::rename(fifo, kept);
            }
            ASSERT_EQ(runProgram(u"/usr/bin/mkfifo", {state.path(name)}).status, 0);
            const ProgramRun run =
                within(undoing ? std::vector<std::u16string>{u"--undo"}
                               : std::vector<std::u16string>{u"abc", u"X", folder.path(u"d")});
            ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << run.err;
            if (run.status != 0) {
                EXPECT_NE(run.err.find(toUtf8(state.path(name))), std::string::npos) << run.err;
            }
            const bool forward = (run.status == 0) != undoing;
            EXPECT_EQ(files(), names(forward ? renamed : original));
            fs::remove(fifo);
            if (fs::exists(kept)) {
                fs::rename(kept, fifo);
            }
            if (forward) {
                EXPECT_EQ(undo(0)["renamed"], kFiles);
            }
            expectEveryFileAsMade();
        }
    }
}

}  // namespace
}  // namespace yolt::cli

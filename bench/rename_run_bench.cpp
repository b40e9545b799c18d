// Times a whole rename run (walk, attribute queries, renames, both logs) on 4999 files against a
// bare loop of rename calls on an identical folder, then reading the 4999 records back. Runs
// alternate between replacing the rename log (which then goes into the history of runs) and
// starting with none, so that the history's cost shows beside the cost of one rename. Prints the
// times and ratios. Usage: rename_run_bench [rounds]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/run_history.h"
#include "batch/undo.h"
#include "platform/native_path.h"
#include "platform/text.h"
#include "store/program_files.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Files are numbered 0 to 4998, so four digits are enough for each name. The run, the undo and the
// log are all checked against this count, and the per-file figures divide by it.
constexpr int kFiles = 4999;

// Starts from nothing because a round leaves the bare loop's folder under its new names. Makes
// empty files abc0000.txt to abc4998.txt; the three-letter start matters, since bareLoop cuts
// exactly three characters and fullRun searches for "abc".
void makeFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    char name[32];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof name, "abc%04d.txt", i);
        std::ofstream(folder / name);
    }
}

// Converts to floating point, so fractions of a second are kept: 1,500,000 ns gives 0.0015, which
// the report multiplies by 1e3 to print 1.5 ms.
double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// What a program that only renames would do: list the names, then one rename call per file.
double bareLoop(const fs::path& folder) {
    const auto start = Clock::now();
    // The listing is finished before the first rename, so the iterator never walks a folder that
    // is changing under it. Its time counts too, as the walk does in fullRun.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    for (const std::string& name : names) {
        const std::string from = (folder / name).string();
        // Makes the same change as fullRun's rule: abc0007.txt becomes X0007.txt.
        const std::string to = (folder / ("X" + name.substr(3))).string();
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            std::perror("rename");
            std::exit(1);
        }
    }
    return seconds(Clock::now() - start);
}

// Builds the request before the clock starts and checks the counts after it stops, so neither is
// in the time. One file short ends the benchmark, because a run that renamed fewer files would
// look faster than it is.
double fullRun(const yolt::ProgramFiles& files, const fs::path& folder) {
    const yolt::RunRequest request{u"abc", u"X", {yolt::toUtf16(folder.string())}, files, {}};
    const auto start = Clock::now();
    const yolt::RunResult result = yolt::runRename(request);
    const double elapsed = seconds(Clock::now() - start);
    if (result.renamed != kFiles || result.failed != 0) {
        std::fprintf(stderr, "the run did not rename every file\n");
        std::exit(1);
    }
    return elapsed;
}

// Undoes whatever the rename log holds, so it must follow a fullRun with the same program files;
// the count check fails otherwise.
double undo(const yolt::ProgramFiles& files) {
    const auto start = Clock::now();
    const yolt::RunResult result = yolt::undoLast({files, {}});
    const double elapsed = seconds(Clock::now() - start);
    if (result.renamed != kFiles || result.failed != 0) {
        std::fprintf(stderr, "the undo did not rename every file back\n");
        std::exit(1);
    }
    return elapsed;
}

// Must come between the run and its undo, while the log still describes the run itself.
double readBack(const yolt::ProgramFiles& files) {
    const auto start = Clock::now();
    const yolt::RenameLog log = yolt::readRenameLog(files.renameLog);
    // Adding up the path lengths inside the timed part makes each record's two paths be visited,
    // and the check below uses the sum.
    std::size_t characters = 0;
    for (const yolt::RenameRecord& record : log.records) {
        characters += record.oldPath.size() + record.newPath.size();
    }
    const double elapsed = seconds(Clock::now() - start);
    if (log.records.size() != kFiles || characters == 0) {
        std::fprintf(stderr, "the log did not hold every record\n");
        std::exit(1);
    }
    return elapsed;
}

// What a run adds when it replaces the rename log: the history made ready, the log moved into
// it, and the oldest entries dropped; on a copy of the log, with a full history.
double historyStep(const yolt::ProgramFiles& files) {
    const fs::path log = yolt::nativePath(files.renameLog);
    // Each pass below moves the log away, so a copy beside it supplies the next one.
    const fs::path copy = log.string() + ".copy";
    fs::copy_file(log, copy, fs::copy_options::overwrite_existing);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        // Puts the log back before the clock starts, which keeps the copying out of the measured
        // step.
        fs::copy_file(copy, log, fs::copy_options::overwrite_existing);
        const auto start = Clock::now();
        // The two calls report in opposite senses: a true value from prepareHistory means failure,
        // a false one from moveIntoHistory does.
        if (yolt::prepareHistory(files) ||
            !yolt::moveIntoHistory(files, yolt::nextHistoryEntry(files))) {
            std::fprintf(stderr, "the log could not go into the history\n");
            std::exit(1);
        }
        yolt::dropOldRuns(files);
        times.push_back(seconds(Clock::now() - start));
    }
    // The last pass moved the log into the history, so it is put back once more and the caller
    // finds it as it was.
    fs::copy_file(copy, log, fs::copy_options::overwrite_existing);
    fs::remove(copy);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Takes its own copy, so the caller's rounds keep their order. For an even count it gives the
// upper of the two middle values: of 10 sorted values, the one at index 5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    // The process number keeps two benchmarks running at once out of each other's folders. The
    // logs belong to "program", apart from the folders being renamed.
    const fs::path work = fs::temp_directory_path() / ("yolt-bench-" + std::to_string(getpid()));
    fs::create_directories(work / "program");
    const yolt::ProgramFiles files =
        yolt::deriveProgramFiles(yolt::toUtf16((work / "program" / "yolt.exe").string()));

    // The vectors bare, read and back gain a value each round; fresh gains one in even rounds and
    // run in odd ones, so 10 rounds give those two 5 each.
    std::vector<double> bare, run, fresh, read, back;
    for (int round = 0; round < rounds; ++round) {
        makeFolder(work / "bare");
        makeFolder(work / "run");
        bare.push_back(bareLoop(work / "bare"));
        // Removing both the log and the history leaves this run nothing to replace. An odd round
        // skips this and meets the log left by the round before.
        if (round % 2 == 0) {
            fs::remove(yolt::nativePath(files.renameLog));
            fs::remove_all(yolt::nativePath(files.history));
            fresh.push_back(fullRun(files, work / "run"));
        } else {
            run.push_back(fullRun(files, work / "run"));
        }
        read.push_back(readBack(files));
        back.push_back(undo(files));
    }
    // Needs the log of the last round, so it runs before the work folder is removed.
    const double historyTime = historyStep(files);
    fs::remove_all(work);

    const double bareTime = median(bare);
    const double runTime = median(run);
    const double freshTime = median(fresh);
    const double readTime = median(read);
    const double undoTime = median(back);
    std::printf("files                      %d (median of %d rounds)\n", kFiles, rounds);
    std::printf("bare rename loop           %8.1f ms\n", bareTime * 1e3);
    std::printf("runRename                  %8.1f ms   ratio %.2f (target: at most 1.30)\n",
                runTime * 1e3, runTime / bareTime);
    // The difference is printed with its sign, since noise between rounds can make it negative.
    std::printf(
        "runRename with no log      %8.1f ms   replacing one costs %+.2f ms; one rename "
        "%.3f ms\n",
        freshTime * 1e3, (runTime - freshTime) * 1e3, bareTime * 1e3 / kFiles);
    // Divides by the bare loop's time per file: at 0.01 ms a file, a step of 0.1 ms is worth 10
    // renames.
    std::printf("into the history           %8.3f ms   %.1f renames' worth (a full history)\n",
                historyTime * 1e3, historyTime / (bareTime / kFiles));
    std::printf("undoLast                   %8.1f ms   ratio %.2f (target: at most 1.30)\n",
                undoTime * 1e3, undoTime / bareTime);
    std::printf(
        "read %d records back     %8.1f ms   ratio %.2f to the bare loop, %.2f us a record\n",
        kFiles, readTime * 1e3, readTime / bareTime, readTime * 1e6 / kFiles);
    return 0;
}

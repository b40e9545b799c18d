// Times the dialog's live preview on 4999 files: taking the snapshot once (the walk), then a
// refresh per rule (planning and the simulated run over the snapshot, no walk), beside a preview
// that walks the folder each time. Given a photo that tells when it was taken, also 4999 copies of
// it previewed by the date taken: the first listing (the walk and the reading of every date) and a
// keystroke after it (the dates kept). Prints milliseconds, the median and the least of the rounds.
// Usage: preview_bench [rounds] [photo]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "batch/disk_snapshot.h"
#include "batch/real_disk.h"
#include "batch/rename_run.h"
#include "operations/kept_facts.h"
#include "platform/native_path.h"
#include "store/program_files.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFiles = 4999;

struct Rule {
    const char16_t* search;
    const char16_t* replace;
    const char* what;
};

// From every file renamed, through every file failing, to no target at all.
const Rule kRules[] = {
    {u"abc", u"X", "abc -> X, all renamed"},
    {u"\\1", u"2026_", "insert at the start"},
    {u":4-1", u"", "cut the extension"},
    {u"\\11-14", u"", "all to one name, 4998 fail"},
    {u"zzz", u"y", "no target"},
};

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The median, and the least, which a busy machine disturbs least.
struct Times {
    double median = 0;
    double least = 0;
};

template <typename Work>
Times timed(int rounds, Work work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        work();
        times.push_back(milliseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const fs::path work =
        fs::temp_directory_path() /
        ("yolt-preview-bench-" + std::to_string(Clock::now().time_since_epoch().count()));
    fs::create_directories(work / "program");
    fs::create_directories(work / "photos");
    char name[32];
    for (int i = 1; i <= kFiles; ++i) {
        std::snprintf(name, sizeof name, "photo_abc_%04d.jpg", i);
        std::ofstream(work / "photos" / name);
    }
    const yolt::ProgramFiles files =
        yolt::deriveProgramFiles(yolt::fromNativePath(work / "program" / "yolt.exe"));
    const std::vector<std::u16string> paths = {yolt::fromNativePath(work / "photos")};

    yolt::RealDisk disk;
    const Times take = timed(rounds, [&] { yolt::DiskSnapshot::take(paths, files, disk); });
    yolt::DiskSnapshot snapshot = yolt::DiskSnapshot::take(paths, files, disk);

    std::printf("%d files, %d rounds, milliseconds\n", kFiles, rounds);
    std::printf("taking the snapshot (the walk): median %.2f, least %.2f\n\n", take.median,
                take.least);
    std::printf("%-28s %15s   %15s\n", "", "a refresh", "walking again");
    std::printf("%-28s %7s %7s   %7s %7s\n", "rule", "median", "least", "median", "least");
    for (const Rule& rule : kRules) {
        const yolt::RunRequest request{rule.search, rule.replace, paths, files, {}};
        const yolt::RunResult result = yolt::previewRename(request, snapshot);
        if (result.renamed + result.failed + result.notTarget != kFiles) {
            std::fprintf(stderr, "%s: the preview did not see every file\n", rule.what);
            return 1;
        }
        const Times refresh =
            timed(rounds, [&] { static_cast<void>(yolt::previewRename(request, snapshot)); });
        // Under Wine each walking preview takes seconds: a few rounds tell enough.
        const Times walking = timed(std::min(rounds, 3),
                                    [&] { static_cast<void>(yolt::previewRename(request, disk)); });
        std::printf("%-28s %7.2f %7.2f   %7.2f %7.2f   %4d renamed, %4d failed\n", rule.what,
                    refresh.median, refresh.least, walking.median, walking.least, result.renamed,
                    result.failed);
    }
    if (argc > 2) {
        fs::create_directories(work / "taken");
        for (int i = 1; i <= kFiles; ++i) {
            std::snprintf(name, sizeof name, "IMG_%04d.JPG", i);
            fs::copy_file(argv[2], work / "taken" / name);
        }
        const std::vector<std::u16string> photos = {yolt::fromNativePath(work / "taken")};
        const yolt::RunRequest byDate{.search = u"/^/",
                                      .replace = u"<taken:yyyyMMdd_HHmmss>_",
                                      .paths = photos,
                                      .files = files};
        std::optional<yolt::DiskSnapshot> listed;
        yolt::operations::KeptFacts kept;
        yolt::RunResult result;
        const Times first = timed(rounds, [&] {
            listed.emplace(yolt::DiskSnapshot::take(photos, files, disk));
            kept.clear();
            yolt::RunRequest request = byDate;
            request.readFacts = kept.reader();
            result = yolt::previewRename(request, *listed);
        });
        if (result.renamed != kFiles) {
            std::fprintf(stderr, "by date taken: %d of %d renamed\n", result.renamed, kFiles);
            return 1;
        }
        yolt::RunRequest typed = byDate;
        typed.replace = u"<taken:yyyyMMdd_HHmmss>-";
        typed.readFacts = kept.reader();
        const Times keystroke =
            timed(rounds, [&] { static_cast<void>(yolt::previewRename(typed, *listed)); });
        std::printf("\n%d photos by <taken:yyyyMMdd_HHmmss>\n", kFiles);
        std::printf("first listing with dates: median %.2f, least %.2f (aim: 2000)\n", first.median,
                    first.least);
        std::printf("a keystroke after it:     median %.2f, least %.2f (aim: 30)\n",
                    keystroke.median, keystroke.least);
    }
    fs::remove_all(work);
    return 0;
}

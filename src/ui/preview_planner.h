// The live preview's work, done on a thread of its own so that the dialog answers its keys
// meanwhile: listing the files (once, and again after they change) and planning the run of the
// texts over that listing, which a tree of many files or a pattern that backtracks makes long.
// The thread alone holds the listing. The dialog's thread asks for plans and takes them once they
// are announced; a newer request stops the plan in hand, which is then never delivered. The facts
// of files a rule shows (a photo's date taken) are read once per listing and kept with it.
#pragma once

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch/disk_snapshot.h"
#include "batch/walk_options.h"
#include "operations/kept_facts.h"
#include "operations/report.h"
#include "store/program_files.h"
#include "ui/run_texts.h"

namespace yolt {

class PreviewPlanner {
  public:
    struct Plan {
        std::optional<RunTexts> texts;  // as asked for
        WalkOptions walk;               // as the plan was made with
        operations::Report report;      // nothing for no texts
        bool failed = false;            // an internal error stopped it
    };

    // Makes the disk the files are listed on, on the planner's thread.
    using DiskMaker = std::function<std::unique_ptr<Disk>()>;

    // How far the reading of the files' facts has come.
    struct FactsRead {
        std::size_t read = 0;
        std::size_t of = 0;
    };

    // Posts `ready` (no parameters) to `window` each time a plan is ready to be taken, and
    // `factsRead` (unless 0) while a plan reads the facts of files, no more often than the counts
    // are taken. The files are listed on the real disk unless `disk` makes another.
    PreviewPlanner(HWND window, UINT ready, ProgramFiles files, std::vector<std::u16string> paths,
                   WalkOptions walk = {}, DiskMaker disk = {}, UINT factsRead = 0);
    // Stops the work in hand and waits for the thread.
    ~PreviewPlanner();
    PreviewPlanner(const PreviewPlanner&) = delete;
    PreviewPlanner& operator=(const PreviewPlanner&) = delete;

    // The plan of `texts` over the files as listed (nullopt: the files are listed, nothing is
    // planned), in place of anything asked for before.
    void plan(std::optional<RunTexts> texts);
    // What was asked for before is of no use any more: it is stopped and never delivered.
    void cancel();
    // The files may have changed: cancels, and the next plan lists them afresh.
    void filesChanged();
    // The same for other paths, or another walk of them.
    void pathsChanged(std::vector<std::u16string> paths);
    void walkChanged(WalkOptions walk);
    // The plan `ready` announced; nullopt when a newer one has been asked for since.
    std::optional<Plan> take();
    // The counts `factsRead` announced; nullopt when a newer plan has been asked for since.
    std::optional<FactsRead> factsRead();

  private:
    struct Job {
        std::uint64_t number = 0;
        std::optional<RunTexts> texts;
        std::vector<std::u16string> paths;
        WalkOptions walk;
    };

    void work();
    bool list(Job& job);
    Plan planOf(const Job& job);
    bool stale(std::uint64_t number) const { return closing_ || number != newest_; }
    void tellFactsRead(std::uint64_t number, std::size_t read, std::size_t of);

    HWND window_;
    UINT ready_;
    const ProgramFiles files_;
    const DiskMaker disk_;
    const UINT factsRead_;

    std::mutex mutex_;
    std::vector<std::u16string> paths_;  // what the next request plans
    WalkOptions walk_;
    std::condition_variable wake_;
    std::optional<Job> job_;  // asked for and not yet begun
    std::optional<std::pair<std::uint64_t, Plan>> done_;
    std::atomic<std::uint64_t> newest_{0};  // the number of the latest request
    std::atomic<bool> relist_{false};
    std::atomic<bool> closing_{false};
    std::mutex factsMutex_;
    std::optional<std::pair<std::uint64_t, FactsRead>> factsCount_;  // told and not yet taken

    std::optional<DiskSnapshot> snapshot_;  // the thread's own
    operations::KeptFacts kept_;            // the thread's own, of the files as listed
    std::thread thread_;                    // last: it starts once the rest is made
};

}  // namespace yolt

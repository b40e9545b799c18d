/*
 * A worker thread turns the dialog's latest request into a previewed rename, and the dialog's
 * thread collects the plan after a posted message. Requests are numbered from newest_, and a plan
 * with an older number is not delivered. job_ carries requests in and done_ carries plans out,
 * both under mutex_; progress counts pass through a slot with its own lock.
 */
#include "ui/preview_planner.h"

#include <utility>

#include "batch/file_list.h"
#include "batch/real_disk.h"
#include "operations/renaming.h"

namespace yolt {

PreviewPlanner::PreviewPlanner(HWND window, UINT ready, ProgramFiles files,
                               std::vector<std::u16string> paths, WalkOptions walk, DiskMaker disk,
                               UINT factsRead)
    : window_(window),
      ready_(ready),
      files_(std::move(files)),
      disk_(disk ? std::move(disk) : [] { return std::make_unique<RealDisk>(); }),
      factsRead_(factsRead),
      paths_(std::move(paths)),
      walk_(std::move(walk)),
      thread_([this] { work(); }) {}

PreviewPlanner::~PreviewPlanner() {
    {
        // Set under the mutex, so the worker cannot test its wait condition, miss the flag and
        // sleep through the notify. It also makes every job stale, which asks a plan in hand to
        // stop.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PreviewPlanner::plan(std::optional<RunTexts> texts) {
    {
        const std::lock_guard lock(mutex_);
        // A waiting job is overwritten: if 2 and 3 are asked for while 1 is still being worked on,
        // 2 is never begun.
        job_ = Job{++newest_, std::move(texts), paths_, walk_};
    }
    wake_.notify_one();
}

void PreviewPlanner::cancel() {
    const std::lock_guard lock(mutex_);
    ++newest_;
    job_.reset();
    done_.reset();
}

void PreviewPlanner::filesChanged() {
    const std::lock_guard lock(mutex_);
    relist_ = true;
    ++newest_;
    job_.reset();
    done_.reset();
}

void PreviewPlanner::pathsChanged(std::vector<std::u16string> paths) {
    {
        const std::lock_guard lock(mutex_);
        paths_ = std::move(paths);
    }
    // The lock above must have ended, because filesChanged locks the same non-recursive mutex.
    filesChanged();
}

void PreviewPlanner::walkChanged(WalkOptions walk) {
    {
        const std::lock_guard lock(mutex_);
        walk_ = std::move(walk);
    }
    filesChanged();
}

std::optional<PreviewPlanner::Plan> PreviewPlanner::take() {
    const std::lock_guard lock(mutex_);
    // A message can outlive its plan: if plan 4 was announced and request 5 came since, the
    // numbers differ and nothing is returned.
    if (!done_ || done_->first != newest_) {
        return std::nullopt;
    }
    Plan plan = std::move(done_->second);
    done_.reset();
    return plan;
}

std::optional<PreviewPlanner::FactsRead> PreviewPlanner::factsRead() {
    const std::lock_guard lock(factsMutex_);
    std::optional<std::pair<std::uint64_t, FactsRead>> count = std::move(factsCount_);
    // Emptied even when the count is out of date, because tellFactsRead posts only when the slot
    // was empty; moving from an optional does not empty it.
    factsCount_.reset();
    if (!count || count->first != newest_) {
        return std::nullopt;
    }
    return count->second;
}

// One message at a time: the dialog takes the latest counts whenever it gets to it.
void PreviewPlanner::tellFactsRead(std::uint64_t number, std::size_t read, std::size_t of) {
    if (factsRead_ == 0 || stale(number)) {
        return;
    }
    bool post = false;
    {
        const std::lock_guard lock(factsMutex_);
        // Counts 1, 2 and 3 of 30 told before the dialog looks make one message, and it reads 3.
        post = !factsCount_.has_value();
        factsCount_.emplace(number, FactsRead{read, of});
    }
    if (post) {
        PostMessageW(window_, factsRead_, 0, 0);
    }
}

void PreviewPlanner::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || job_.has_value(); });
            if (closing_) {
                return;
            }
            job = std::move(*job_);
            job_.reset();
            if (relist_) {
                // Cleared before the listing begins, so a change arriving during it sets the flag
                // again and stops it.
                relist_ = false;
                snapshot_.reset();
                kept_.clear();
            }
        }
        Plan plan;
        // Nothing may unwind out of the thread: a plan that fails says so instead.
        try {
            if (!snapshot_ && !list(job)) {
                continue;
            }
            if (stale(job.number)) {
                continue;
            }
            plan = planOf(job);
        } catch (...) {
            plan = {job.texts, job.walk, {}, true};
        }
        {
            // newest_ is raised only under this mutex, so no newer request can come between the
            // check and the storing.
            const std::lock_guard lock(mutex_);
            if (stale(job.number)) {
                continue;
            }
            done_.emplace(job.number, std::move(plan));
        }
        PostMessageW(window_, ready_, 0, 0);
    }
}

// As far as the dialog's run would look: a tree of more files is refused as too many. A listing
// overtaken by a change of the files is begun again for the same request, unless a newer one came.
bool PreviewPlanner::list(Job& job) {
    const std::unique_ptr<Disk> disk = disk_();
    // A newer request alone does not stop the walk, only closing or a change of the files, since
    // one listing serves later requests too.
    DiskSnapshot taken = DiskSnapshot::take(
        job.paths, files_, *disk, kFirstRefusedFileCount, [this] { return closing_ || relist_; },
        job.walk);
    if (taken.stopped()) {
        const std::lock_guard lock(mutex_);
        if (!job_ && !closing_) {
            job_ = std::move(job);
        }
        return false;
    }
    snapshot_.emplace(std::move(taken));
    return true;
}

PreviewPlanner::Plan PreviewPlanner::planOf(const Job& job) {
    Plan plan{job.texts, job.walk, {}, false};
    if (!job.texts) {
        return plan;
    }
    const std::uint64_t number = job.number;
    const RunRequest request{
        .search = job.texts->search,
        .replace = job.texts->replace,
        .paths = job.paths,
        .files = files_,
        .stopRequested = [this, number] { return stale(number); },
        .naturalOrder = true,
        .walk = job.walk,
        .readFacts = kept_.reader(),
        .factsProgress = [this, number](std::size_t read,
                                        std::size_t of) { tellFactsRead(number, read, of); }};
    // A report cut short by stopRequested is not delivered: a stale number never becomes current
    // again, and work() checks it once more.
    plan.report = operations::preview(request, *snapshot_);
    return plan;
}

}  // namespace yolt

/*
 * Turns a request into a complete list of renames while only looking at the disk. The paths are
 * walked into one list, the list is put in order, the rule gives each entry a name, and
 * Planner::add then folds entries and names into targets and steps that share an index. Ordering
 * has to come before naming, because names can carry numbers given in list order. renamesOf later
 * reads a finished plan and spells out the one or two renames behind a step.
 */
#include "batch/run_plan.h"

#include <optional>
#include <utility>

#include "batch/case_steps.h"
#include "batch/file_list.h"
#include "batch/own_files.h"
#include "batch/path_order.h"
#include "batch/rename_plan.h"
#include "batch/rename_run.h"
#include "engine/letter_case.h"
#include "platform/files.h"
#include "platform/path_parts.h"

namespace yolt {
namespace {

void inNaturalOrder(std::vector<CollectedPath>& entries) {
    std::vector<std::u16string_view> paths;
    paths.reserve(entries.size());
    for (const CollectedPath& entry : entries) {
        // These are views into the entries' own strings, so the order must be fully worked out
        // before the first entry is moved from. naturalPathOrder gives indexes: 2, 0, 1 would put
        // the third entry first.
        paths.push_back(entry.path);
    }
    std::vector<CollectedPath> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t index : naturalPathOrder(paths)) {
        sorted.push_back(std::move(entries[index]));
    }
    entries = std::move(sorted);
}

class Planner {
  public:
    Planner(const RunRequest& request, Disk& disk, RunPlan& plan)
        : disk_(disk), own_(request.files, disk), plan_(plan) {}

    const OwnFiles& own() const { return own_; }

    void add(CollectedPath entry, std::optional<RenamePlan> planned) {
        // An entry that failed in the walk becomes a target even without a plan, so that its
        // failure is reported. Past this test, an entry that did not fail is sure to have a plan.
        if (!entry.failed() && !planned) {
            ++plan_.notTargetsAfter;
            return;
        }
        RunStep& step = plan_.steps.emplace_back();
        // Hands the running count to this step and starts it again at zero. Two files left alone,
        // a target, then one more file give notTargetsBefore 2 and leave notTargetsAfter at 1.
        step.notTargetsBefore = std::exchange(plan_.notTargetsAfter, 0);
        FileOutcome& target = plan_.targets.emplace_back();
        target.path = std::move(entry.path);
        if (entry.failed()) {
            target.newPath = target.path;
            target.failure = entry.failure;
            target.system = entry.error;
            return;
        }
        target.newPath = std::move(planned->newPath);
        target.failure = planned->failure;
        // A failure the rule's plan already carries is kept; the program's own files are looked at
        // only when there is none, both as what is renamed and as the name to be taken.
        if (target.failure == Failure::None &&
            (entry.holdsOwnFiles || own_.holds(target.newPath, disk_))) {
            target.failure = Failure::OwnFile;
        }
        if (target.failure != Failure::None) {
            return;
        }
        step.rename = true;
        if (renamesCaseOnly(target.path, target.newPath)) {
            std::optional<std::u16string> free = temporaryFor(target.path);
            if (!free) {
                step.rename = false;
                target.failure = Failure::RenameFailed;
                return;
            }
            // An index rather than a pointer, since the vector may move its strings as it grows.
            step.temporary = plan_.temporaries.size();
            plan_.temporaries.push_back(std::move(*free));
        }
    }

  private:
    // The new name is the file's own name in other letters, which a file system that ignores
    // case finds as the file itself.
    bool renamesCaseOnly(const std::u16string& from, const std::u16string& to) {
        // The name comparisons come first so that the disk is asked only about likely cases, such
        // as "Photo.JPG" to "photo.jpg". Where names differ by case, the new name either does not
        // exist or is another file, and the rename stays a single step.
        const std::u16string_view oldName = namePart(from);
        const std::u16string_view newName = namePart(to);
        // Case changes never change a length: most renames are told apart by it alone.
        return oldName.size() == newName.size() && oldName != newName &&
               lowerCase(oldName) == lowerCase(newName) && disk_.exists(to) &&
               disk_.sameFile(from, to);
    }

    // A name beside `path` that no file has, nor the program's own files; nullopt when there is
    // none to be had.
    std::optional<std::u16string> temporaryFor(const std::u16string& path) {
        const std::u16string_view name = namePart(path);
        // Up to 999 names are tried. Giving up makes add mark the target as failed instead of
        // renaming it directly.
        for (int attempt = 1; attempt < 1000; ++attempt) {
            std::u16string candidate = withName(path, temporaryName(name, attempt));
            if (fitsPathLimit(candidate) && !disk_.exists(candidate) &&
                !own_.holds(candidate, disk_)) {
                return candidate;
            }
        }
        return std::nullopt;
    }

    // The disk and the plan are held by reference and must outlive the planner.
    Disk& disk_;
    const OwnFiles own_;
    RunPlan& plan_;
};

}  // namespace

StepRenames renamesOf(const RunPlan& plan, std::size_t index) {
    const RunStep& step = plan.steps[index];
    const FileOutcome& target = plan.targets[index];
    if (!step.rename) {
        return {};
    }
    if (step.temporary == RunStep::kNone) {
        // Each index owns two numbers, so none is shared between steps: step 3 has 6, and 7 for
        // its second rename if there is one. The paths are views into the plan, which must stay
        // alive and unchanged while they are used.
        return {{{target.path, target.newPath, 2 * index}, {}}, 1};
    }
    const std::u16string& temporary = plan.temporaries[step.temporary];
    return {{{target.path, temporary, 2 * index}, {temporary, target.newPath, 2 * index + 1}}, 2};
}

RunPlan planRun(const RunRequest& request, const RenameRule& rule, Disk& disk) {
    RunPlan plan;
    Planner planner(request, disk, plan);
    FileList list;
    list.limit = request.fileLimit;
    for (const std::u16string& path : request.paths) {
        collectFiles(disk, planner.own(), path, list, request.stopRequested, request.walk);
    }
    plan.excluded = list.excluded;
    // Leaves before any target is added, so a walk over the limit yields no partial plan; the
    // excluded count is already set.
    if (list.full()) {
        plan.tooManyFiles = true;
        return plan;
    }
    if (request.naturalOrder) {
        inNaturalOrder(list.entries);
    }
    // Done after the natural sort, which would otherwise undo it. A folder renamed before its
    // contents would make their collected paths wrong.
    if (request.walk.targets != TargetKind::Files) {
        renameFoldersLast(list.entries);
    }
    RenamePlans planned = planRenames(rule, list.entries, request.stopRequested, request.readFacts,
                                      request.factsProgress);
    plan.stopped = list.stopped || planned.stopped;
    plan.unplanned = planned.unplanned;
    plan.targets.reserve(list.entries.size());
    plan.steps.reserve(list.entries.size());
    // Entries and plans are matched by position, so the list must not be reordered once
    // planRenames has run.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        planner.add(std::move(list.entries[i]), std::move(planned.plans[i]));
    }
    return plan;
}

}  // namespace yolt

// What a run will do, decided in full before its first rename: the files collected under its
// paths in the order they are renamed, each with its new name (numbers given), why it would fail
// where that is known beforehand, and the temporary name a change of letter case goes through.
// The run and its preview carry out the same plan.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "batch/disk.h"
#include "batch/failure.h"
#include "batch/run_result.h"
#include "engine/rename_rule.h"

namespace yolt {

struct RunRequest;

// How a target is carried out. Its paths are those of its outcome in RunPlan::targets.
struct RunStep {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Collected files the rule leaves alone between the target before and this one.
    std::size_t notTargetsBefore = 0;
    // A rename of letter case only goes through a temporary name (its index in
    // RunPlan::temporaries): where names ignore case, renaming a file to its own name in other
    // letters may do nothing at all (Wine reports it done).
    std::size_t temporary = kNone;
    bool rename = false;  // else it fails, as its outcome says already
};

struct RunPlan {
    // Every target in the order it is renamed, as the outcome it has unless the run tells
    // otherwise: its path, its new path (or the path it fails to take), and the failure known
    // before any rename. A folder of the walk that could not be listed is one that fails.
    std::vector<FileOutcome> targets;
    std::vector<RunStep> steps;  // one for each target
    std::vector<std::u16string> temporaries;
    std::size_t notTargetsAfter = 0;  // collected files the rule leaves alone after the last target
    bool tooManyFiles = false;        // the walk reached the request's limit: nothing is to be done
    bool stopped = false;             // stopped on request while the files were listed or planned
    std::size_t unplanned = 0;        // files the rule never looked at, having been stopped first
};

// The plan of `request` under `rule`, from what `disk` holds now; nothing is renamed.
RunPlan planRun(const RunRequest& request, const RenameRule& rule, Disk& disk);

// A rename about to be made: the paths it goes from and to, and a number that tells it from every
// other rename of the run (kUnnumbered for one that is never written ahead of its turn).
inline constexpr std::size_t kUnnumbered = static_cast<std::size_t>(-1);
struct PlannedRename {
    std::u16string_view from;
    std::u16string_view to;
    std::size_t number = kUnnumbered;
};

// The renames of the target at `index`, in the order they are made: one, or two through its
// temporary name; none for a target that fails without one.
struct StepRenames {
    PlannedRename renames[2];
    std::size_t count = 0;
};
StepRenames renamesOf(const RunPlan& plan, std::size_t index);

}  // namespace yolt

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
#include "engine/rename_rule.h"

namespace yolt {

struct RunRequest;

// One collected path and what is done with it.
struct RunStep {
    enum class Kind { NotTarget, Fail, Rename };
    Kind kind = Kind::NotTarget;
    std::u16string path;     // the file, or a folder of the walk that could not be listed
    std::u16string newPath;  // the path it takes, or fails to take
    RenameStatus status;     // Fail: why
    // A rename of letter case only goes through this name: where names ignore case, renaming a
    // file to its own name in other letters may do nothing at all (Wine reports it done).
    std::u16string temporary;
};

struct RunPlan {
    std::vector<RunStep> steps;
    bool tooManyFiles = false;  // the walk reached the request's limit: nothing is to be done
    bool stopped = false;       // stopped on request while the files were listed or planned
    std::size_t unplanned = 0;  // files the rule never looked at, having been stopped first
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

// The renames of the step at `index`, in the order they are made: one, or two through its
// temporary name; none for a step that renames nothing.
struct StepRenames {
    PlannedRename renames[2];
    std::size_t count = 0;
};
StepRenames renamesOf(const RunPlan& plan, std::size_t index);

}  // namespace yolt

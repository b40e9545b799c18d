// One batch: parse the rule, gather the files under the argument paths, rename every target in
// place, and log each outcome. The run and its preview are one loop on two disks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/disk.h"
#include "batch/file_list.h"
#include "batch/rename_plan.h"
#include "batch/run_result.h"
#include "batch/walk_options.h"
#include "store/program_files.h"

namespace yolt {

struct RunRequest {
    std::u16string search = {};
    std::u16string replace = {};
    std::vector<std::u16string> paths = {};  // files and folders, in the order given
    ProgramFiles files = {};
    // Asked for each file as it is listed, given its new name and renamed; empty: never.
    std::function<bool()> stopRequested = {};
    // Rename in the natural order of the paths (folder by folder, names as people read them)
    // rather than in the order the folders were listed.
    bool naturalOrder = false;
    // A run that collects this many files or more is refused (the dialog's limit); nullopt: any
    // number.
    std::optional<std::size_t> fileLimit = kFirstRefusedFileCount;
    WalkOptions walk = {};
    // Told after each target is worked on (how many so far, of how many); empty: never.
    std::function<void(int done, int total)> progress = {};
    // Reads the times of a target that its new name shows, once for each such target, before any
    // rename; empty: none are known, and such a target fails (operations/renaming.h reads the
    // file's own).
    FactsReader readFacts = {};
    // Told as those are read.
    FactsProgress factsProgress = {};
    // For tests: asked before each write to the rename log; true makes it fail as on a full disk.
    std::function<bool()> logWriteFails = {};
};

// The run. A rule that does not parse leaves everything as it was. Otherwise the error log is the
// run's own, and the rename log stays the previous run's until a file this one renames stands
// under its new name; a rename log that cannot be read refuses the run. What a killed run left
// half done is settled first (killed_run.h). Every rename is in the rename log before it is made.
// Renames on `disk` (the real disk unless a test gives another). The caller holds the program's
// lock (operations/program_lock.h).
RunResult runRename(const RunRequest& request);
RunResult runRename(const RunRequest& request, Disk& disk);

// What the run would do, file by file, from the same loop on a disk that only pretends to rename
// over `disk` (the real disk unless given another); nothing is written.
RunResult previewRename(const RunRequest& request);
RunResult previewRename(const RunRequest& request, Disk& disk);

}  // namespace yolt

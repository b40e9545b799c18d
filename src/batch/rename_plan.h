// What renaming each collected file would do, decided before anything on disk is touched: the
// rule gives each target its new name, from the target's name and the facts of the file it shows,
// counters numbered over the targets in natural path order (by folder, by time taken).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/failure.h"
#include "batch/file_list.h"
#include "engine/file_facts.h"
#include "engine/rename_rule.h"

namespace yolt {

struct RenamePlan {
    std::u16string newPath;           // folder + separator + new name, whole, also when it fails;
                                      // the path itself when the rule gave up on the name
    Failure failure = Failure::None;  // why it cannot be renamed (PathTooLong, NameTooLong,
                                      // EmptyName, InvalidName, NotLoggable, RegexGaveUp,
                                      // NoDateTaken, NoCreationTime; Missing when its times
                                      // cannot be read), or None
};

struct RenamePlans {
    // One per collected path, in their order: nullopt for a path that is not a target (and for a
    // folder that could not be read).
    std::vector<std::optional<RenamePlan>> plans;
    // Stopped on request: the plans are not to be carried out, and `unplanned` files were not
    // looked at (whether they are targets is not known).
    bool stopped = false;
    std::size_t unplanned = 0;
};

// The times of a file at `path`, those that `needs` asks for (each absent when the file has none
// or they cannot be read).
using FactsReader = std::function<FileFacts(const std::u16string& path, const FactNeeds& needs)>;

// Told as the targets' facts are read: how many so far, of how many.
using FactsProgress = std::function<void(std::size_t read, std::size_t of)>;

// The plans; `stopRequested` (empty: never) is asked before each name. `readFacts` is asked once
// for each target whose new name shows a time, before any target is numbered; without it, such a
// target has no times and fails. `progress` is told before the first read and after each.
RenamePlans planRenames(const RenameRule& rule, const std::vector<CollectedPath>& paths,
                        const std::function<bool()>& stopRequested = {},
                        const FactsReader& readFacts = {}, const FactsProgress& progress = {});

}  // namespace yolt

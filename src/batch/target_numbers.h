// The numbers counters give the targets of a run, all decided before the first rename.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/file_facts.h"

namespace yolt {

// For each of `paths`: its place among them in natural path order; its place in that order among
// those of its own folder; and its place in the order they were taken (`taken`, one per path, or
// empty when no counter follows that order), ties broken by natural path order. A path without a
// time taken takes no place there: its number in that order means nothing (its name fails).
std::vector<FileNumbers> numberTargets(const std::vector<std::u16string_view>& paths,
                                       const std::vector<std::optional<LocalTime>>& taken = {});

}  // namespace yolt

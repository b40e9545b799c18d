// Applying a RenameRule to one file name: which files are targets, and their new names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/rename_rule.h"

namespace yolt {

// The new name of a file named `name` under the rule (possibly unchanged, empty or longer than
// any file system allows: the caller decides what it can rename to); nullopt when the rule does
// not apply to the name, and the file is not a target.
std::optional<std::u16string> transformName(std::u16string_view name, const RenameRule& rule);

// Moves name[s..e] (1-based, inclusive) so that it stands before the character that was at
// position t (t = length + 1: to the end). Refused when t lies inside the range.
std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t);

}  // namespace yolt

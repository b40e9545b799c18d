// Applying a RenameRule to one file: which files are targets, and their new names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/rename_rule.h"

namespace yolt {

// Parts of a path, viewing the caller's text.
struct SplitPath {
    std::u16string_view folder;  // everything before the last separator
    std::u16string_view name;    // everything after it
};

// Splits at the last path separator after the first character. A path shorter than four
// characters, or one with no separator after its first character (a bare name, which has no
// folder part to rename it in), is not a target.
std::optional<SplitPath> splitPath(std::u16string_view path);

enum class TransformVerdict {
    NotTarget,  // the rule does not apply to this name; skip the file silently
    NewName,    // newName is the name to rename to (possibly unchanged or empty)
    TooLong,    // newName is the full computed name, longer than kMaxTextLength
};

struct TransformResult {
    TransformVerdict verdict = TransformVerdict::NotTarget;
    std::u16string newName;
};

TransformResult transformName(std::u16string_view name, const RenameRule& rule);

// Moves name[s..e] (1-based, inclusive) so that it stands before the character that was at
// position t (t = length + 1: to the end). Refused when t lies inside the range.
std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t);

}  // namespace yolt

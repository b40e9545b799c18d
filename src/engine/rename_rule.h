// The rule language: a search text and a replacement text read into a RenameRule.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/pattern.h"
#include "engine/replacement.h"
#include "engine/rule_error.h"

namespace yolt {

enum class RuleMode {
    SearchReplace = 0,    // replace the first occurrence of searchText
    InsertFromStart = 1,  // insert before the first-th character from the start
    InsertFromEnd = 2,    // insert after the first-th character from the end
    RangeFromStart = 3,   // characters first..second from the start
    RangeFromEnd = 4,     // characters first..second from the end
    RangeStartToEnd = 5,  // first-th from the start to second-th from the end
    RegexReplace = 6,     // replace the first match of `pattern` (every match when `global`)
};

enum class MoveKind {
    Replace = 0,          // the range is replaced by replaceText
    MoveToFromStart = 1,  // the range moves before position target from the start
    MoveToFromEnd = 2,    // the range moves to position target from the end
};

// Positions count UTF-16 code units from 1. A number written beyond this value (however long its
// run of digits, and however large the end of a "+" range) is held as this value: it lies beyond
// every name, so it never wraps around to a small position.
using Position = std::int64_t;
inline constexpr Position kBeyondEveryName = INT32_MAX;

struct RenameRule {
    RuleMode mode = RuleMode::SearchReplace;
    MoveKind moveKind = MoveKind::Replace;
    Position first = 0;
    Position second = 0;
    Position target = 0;
    std::u16string searchText;               // SearchReplace: the text; RegexReplace: the pattern
    std::u16string replaceText;              // as written; empty when the range is moved
    Replacement replacement;                 // replaceText read into its parts
    std::shared_ptr<const Pattern> pattern;  // RegexReplace, compiled
    bool global = false;                     // RegexReplace: every match, not only the first
    bool ignoreCase = false;                 // RegexReplace

    // The same rule: the compiled pattern follows from the texts.
    bool operator==(const RenameRule& other) const;
};

using RuleResult = std::variant<RenameRule, RuleError>;

// Reads the pair into a rule, or tells the first thing that is wrong with it.
RuleResult parseRule(std::u16string_view search, std::u16string_view replace);

// A decimal number of at least one digit and not zero, or nullopt.
std::optional<Position> parsePositiveNumber(std::u16string_view text);

}  // namespace yolt

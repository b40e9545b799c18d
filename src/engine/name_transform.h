// Applying a RenameRule to file names: which files are targets, and their new names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rename_rule.h"

namespace yolt {

// The rule as it is applied to name after name: a regular expression is matched with match data
// of its own, made once.
class NameTransform {
  public:
    // `rule` must outlive the transform.
    explicit NameTransform(const RenameRule& rule);
    ~NameTransform();
    NameTransform(const NameTransform&) = delete;
    NameTransform& operator=(const NameTransform&) = delete;

    // The new name of a file named `name` (possibly unchanged, empty, or longer than any file
    // system allows: the caller decides what it can rename to); nullopt when the rule does not
    // apply to the name, and the file is not a target. `number` is the file's place among the
    // targets in their natural order, from 0, for the counters.
    std::optional<std::u16string> apply(std::u16string_view name, std::uint64_t number = 0);

    // The new names hold numbers, which follow the order of the targets.
    bool numbers() const { return rule_.replacement.numbers(); }

  private:
    std::optional<std::u16string> regexReplace(std::u16string_view name, std::uint64_t number);

    const RenameRule& rule_;
    std::unique_ptr<Matcher> matcher_;
};

// One name under the rule: NameTransform for a single use.
std::optional<std::u16string> transformName(std::u16string_view name, const RenameRule& rule,
                                            std::uint64_t number = 0);

// Moves name[s..e] (1-based, inclusive) so that it stands before the character that was at
// position t (t = length + 1: to the end). Refused when t lies inside the range.
std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t);

}  // namespace yolt

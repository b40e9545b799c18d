// Applying a RenameRule to file names: which files are targets, and their new names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rename_rule.h"

namespace yolt {

// What a rule makes of one name.
struct Transformed {
    enum class Kind {
        Target,     // the rule applies: `newName` is the file's new name
        NotTarget,  // the rule does not apply to the name
        GaveUp,     // the regular expression gave up on the name: which it is, is not known
        // The rule applies, but its replacement shows a time the file's facts lack.
        NoDateTaken,
        NoCreationTime,
        NoModificationTime,
    };
    Kind kind = Kind::NotTarget;
    // Possibly unchanged, empty, or longer than any file system allows: the caller decides what
    // it can rename to.
    std::u16string newName;
    bool operator==(const Transformed&) const = default;
};

// The rule as it is applied to name after name: a regular expression is matched with match data
// of its own, made once.
class NameTransform {
  public:
    // `rule` must outlive the transform.
    explicit NameTransform(const RenameRule& rule);
    ~NameTransform();
    NameTransform(const NameTransform&) = delete;
    NameTransform& operator=(const NameTransform&) = delete;

    // What the rule makes of a file named `name`, with those facts, numbered so by the counters.
    Transformed apply(std::u16string_view name, const FileFacts& facts, const FileNumbers& numbers);
    // The same for a file of which no facts are known: `number` is the file's place among the
    // targets, from 0, for every counter.
    Transformed apply(std::u16string_view name, std::uint64_t number = 0);

    // The new names hold numbers, which follow the order of the targets.
    bool numbers() const { return rule_.replacement.numbers(); }

  private:
    Transformed regexReplace(const FileContext& file);

    const RenameRule& rule_;
    std::unique_ptr<Matcher> matcher_;
};

// One name under the rule: NameTransform for a single use.
Transformed transformName(std::u16string_view name, const RenameRule& rule,
                          std::uint64_t number = 0);
Transformed transformName(std::u16string_view name, const RenameRule& rule, const FileFacts& facts,
                          const FileNumbers& numbers);

// Moves name[s..e] (1-based, inclusive) so that it stands before the character that was at
// position t (t = length + 1: to the end). Refused when t lies inside the range.
std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t);

}  // namespace yolt

// The rule language: a search text and a replacement text read into a RenameRule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yolt {

enum class RuleMode {
    SearchReplace = 0,    // replace the first occurrence of searchText
    InsertFromStart = 1,  // insert before the first-th character from the start
    InsertFromEnd = 2,    // insert after the first-th character from the end
    RangeFromStart = 3,   // characters first..second from the start
    RangeFromEnd = 4,     // characters first..second from the end
    RangeStartToEnd = 5,  // first-th from the start to second-th from the end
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
    std::u16string searchText;
    std::u16string replaceText;

    bool operator==(const RenameRule&) const = default;
};

inline constexpr std::u16string_view kFormatMessage = u"文字列フォーマットが不正です　";
inline constexpr std::u16string_view kNameCharacterMessage =
    u"ファイル名に使用できない文字が含まれています　";

// A decimal number of at least one digit and not zero; on failure shows kFormatMessage.
std::optional<Position> parsePositiveNumber(std::u16string_view text);

// True when none of \ / : * ? " < > | occurs; otherwise shows kNameCharacterMessage.
bool checkNameCharacters(std::u16string_view text);

// Reads the pair into a rule. On failure exactly one message has been shown (owned by the main
// window) and there is no rule.
std::optional<RenameRule> parseRule(std::u16string_view search, std::u16string_view replace);

}  // namespace yolt

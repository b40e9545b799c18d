// The rule language: a search text and a replacement text read into a RenameRule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// The rule language's two messages.
enum class RuleMessage { Format, NameCharacter };
inline constexpr std::u16string_view kFormatMessage = u"文字列フォーマットが不正です　";
inline constexpr std::u16string_view kNameCharacterMessage =
    u"ファイル名に使用できない文字が含まれています　";
std::u16string_view ruleMessageText(RuleMessage message);

// Which number of a rule: a position to insert at, the two ends of a range, the length of a
// "+" range, or where a range moves to (written in the replacement text).
enum class RuleNumber { Position, RangeStart, RangeEnd, Length, Target };

enum class RuleProblem {
    EmptyNumber,         // the number is not written («\2-»: a range that does not close)
    NotADigit,           // the number holds `character`
    Zero,                // positions count from 1
    ForbiddenCharacter,  // the replacement holds `character`, which no file name may hold
};

// Why a pair of texts is not a rule: the message the user is shown, and exactly what is wrong.
struct RuleError {
    RuleMessage message = RuleMessage::Format;
    RuleProblem problem = RuleProblem::EmptyNumber;
    RuleNumber number = RuleNumber::Position;  // for the number problems
    bool inReplacement = false;                // the text at fault: the replacement or the search
    std::u16string written;                    // the number as written (number problems)
    char16_t character = 0;                    // NotADigit, ForbiddenCharacter
};

using RuleResult = std::variant<RenameRule, RuleError>;

// Reads the pair into a rule, or tells the first thing that is wrong with it.
RuleResult parseRule(std::u16string_view search, std::u16string_view replace);

// A decimal number of at least one digit and not zero, or nullopt.
std::optional<Position> parsePositiveNumber(std::u16string_view text);

// The first of \ / : * ? " < > | in `text`, which no file name may hold; nullopt when none is.
std::optional<char16_t> forbiddenNameCharacter(std::u16string_view text);

}  // namespace yolt

/*
 * Turns a search text and a replacement text into a RenameRule, or into the first error met. The
 * first character of the search text picks the family of forms, and a "-" or "+" further on picks
 * a range. The steps fill one rule in place, then pass to finishText or, for ranges, to
 * finishRange, which read the replacement; so an error in the search text is reported before one
 * in the replacement. Once an error is kept, number and finishText do nothing more, which lets the
 * steps run on without checks of their own.
 */
#include "engine/rename_rule.h"

#include <algorithm>

namespace yolt {
namespace {

constexpr char16_t kFromStart = u'\\';
constexpr char16_t kFromEnd = u':';
constexpr char16_t kRegexDelimiter = u'/';

bool isAnchor(char16_t c) {
    return c == kFromStart || c == kFromEnd;
}

// Both arguments are at most kBeyondEveryName, so the 64-bit sum cannot overflow before it is cut
// back.
Position saturatedAdd(Position a, Position b) {
    return std::min(a + b, kBeyondEveryName);
}

// Reads one pair; the first failure is kept and every later step is skipped.
class Parser {
  public:
    // Keeps views of both texts, so they must outlive the parser; the rule and the errors take
    // copies.
    Parser(std::u16string_view search, std::u16string_view replace)
        : search_(search), replace_(replace) {}

    RuleResult parse() {
        parseSearch();
        if (error_) {
            return *error_;
        }
        return rule_;
    }

  private:
    // The order of the tests matters: the lone anchors are taken before the number forms, which
    // would refuse them for an empty number.
    void parseSearch() {
        if (!search_.empty() && search_[0] == kRegexDelimiter) {
            return parseRegex();
        }
        if (search_.empty() || search_ == u"\\") {
            rule_.mode = RuleMode::InsertFromStart;
            rule_.first = 1;
            return finishText();
        }
        // A text that starts with no anchor is literal, whatever follows: "a\b" and "-" are
        // searched for as they stand.
        if (!isAnchor(search_[0])) {
            rule_.mode = RuleMode::SearchReplace;
            rule_.searchText = search_;
            return finishText();
        }
        if (search_ == u":") {
            rule_.mode = RuleMode::InsertFromEnd;
            rule_.first = 1;
            return finishText();
        }
        // "-" is looked for before "+", so "\2+3-1" is read as a range whose start is "2+3", and
        // refused there.
        if (const auto dash = search_.find(u'-', 1); dash != std::u16string_view::npos) {
            parseTwoEnds(dash);
            return finishRange();
        }
        if (const auto plus = search_.find(u'+', 1); plus != std::u16string_view::npos) {
            parseStartAndLength(plus);
            return finishRange();
        }
        rule_.mode = search_[0] == kFromStart ? RuleMode::InsertFromStart : RuleMode::InsertFromEnd;
        rule_.first = number(search_.substr(1), RuleNumber::Position, false);
        finishText();
    }

    // «/pattern/flags»: the pattern lies between the first "/" and the last, the flags after it.
    void parseRegex() {
        rule_.mode = RuleMode::RegexReplace;
        // Searching from the end lets the pattern hold "/" unescaped: "/a/b/g" is the pattern
        // "a/b" with the flag "g". In "/abc" the last "/" is also the first, so the pattern is not
        // closed.
        const std::size_t close = search_.rfind(kRegexDelimiter);
        if (close == 0) {
            return failRegex(RuleProblem::PatternNotClosed);
        }
        for (const char16_t flag : search_.substr(close + 1)) {
            // Any flag but "g" is bound to ignoreCase here, but the next test refuses unknown ones
            // before anything is set. It also refuses a flag given twice, as in "/a/gg".
            bool& set = flag == u'g' ? rule_.global : rule_.ignoreCase;
            if ((flag != u'g' && flag != u'i') || set) {
                return failRegex(RuleProblem::UnknownFlag, flag);
            }
            set = true;
        }
        rule_.searchText = search_.substr(1, close - 1);
        if (rule_.searchText.empty()) {
            return failRegex(RuleProblem::EmptyPattern);
        }
        auto compiled = Pattern::compile(rule_.searchText, rule_.ignoreCase);
        if (PatternError* error = std::get_if<PatternError>(&compiled)) {
            return fail({.message = RuleMessage::Regex,
                         .problem = RuleProblem::PatternError,
                         .reason = std::move(error->reason),
                         .offset = error->offset});
        }
        // Must be stored before finishText, which passes the pattern on so that "$" references can
        // be checked against its groups.
        rule_.pattern = std::get<std::shared_ptr<const Pattern>>(std::move(compiled));
        finishText();
    }

    void failRegex(RuleProblem problem, char16_t character = 0) {
        fail({.message = RuleMessage::Regex, .problem = problem, .character = character});
    }

    // «\a-b», «\a-\b», «\a-:b» and their «:» forms; `dash` is the index of the "-".
    void parseTwoEnds(std::size_t dash) {
        const char16_t leftAnchor = search_[0];
        const Position x = number(search_.substr(1, dash - 1), RuleNumber::RangeStart, false);
        std::u16string_view right = search_.substr(dash + 1);
        // Without an anchor of its own the right number counts from the same end as the left:
        // ":2-4" means the same as ":2-:4".
        const char16_t rightAnchor = !right.empty() && isAnchor(right[0]) ? right[0] : u'\0';
        if (rightAnchor != u'\0') {
            right.remove_prefix(1);
        }
        const Position y = number(right, RuleNumber::RangeEnd, false);
        const bool startToEnd = rightAnchor != u'\0' && rightAnchor != leftAnchor;
        if (startToEnd) {
            // first counts from the start and second from the end, whichever was written first:
            // ":3-\2" gives 2 and 3. They are not sorted, because which place comes first depends
            // on the length of the name.
            rule_.mode = RuleMode::RangeStartToEnd;
            rule_.first = leftAnchor == kFromStart ? x : y;
            rule_.second = leftAnchor == kFromStart ? y : x;
        } else {
            rule_.mode =
                leftAnchor == kFromStart ? RuleMode::RangeFromStart : RuleMode::RangeFromEnd;
            rule_.first = std::min(x, y);
            rule_.second = std::max(x, y);
        }
    }

    // «\a+len» and «:a+len»; `plus` is the index of the "+".
    void parseStartAndLength(std::size_t plus) {
        const Position x = number(search_.substr(1, plus - 1), RuleNumber::RangeStart, false);
        const Position length = number(search_.substr(plus + 1), RuleNumber::Length, false);
        rule_.mode = search_[0] == kFromStart ? RuleMode::RangeFromStart : RuleMode::RangeFromEnd;
        rule_.first = x;
        // The last position is included, hence the 1 taken off: "\2+3" covers 2 to 4. After a
        // failed number the result is meaningless, but parse then returns the error instead of the
        // rule.
        rule_.second = saturatedAdd(x, length - 1);
    }

    // A replacement text beginning with an anchor names where the range moves to; anything
    // else replaces it.
    void finishRange() {
        if (replace_.empty() || !isAnchor(replace_[0])) {
            rule_.moveKind = MoveKind::Replace;
            return finishText();
        }
        // A move leaves replaceText and replacement empty and skips the check for forbidden
        // characters, since the text is a position. A lone anchor means position 1.
        rule_.moveKind =
            replace_[0] == kFromStart ? MoveKind::MoveToFromStart : MoveKind::MoveToFromEnd;
        rule_.target =
            replace_.size() == 1 ? 1 : number(replace_.substr(1), RuleNumber::Target, true);
    }

    // The replacement is inserted or replaces: it must be able to stand in a file name, but for
    // its tokens and, after a regular expression, its references to groups.
    void finishText() {
        if (error_) {
            return;
        }
        rule_.replaceText = replace_;
        auto read = readReplacement(replace_, rule_.pattern.get());
        if (RuleError* error = std::get_if<RuleError>(&read)) {
            return fail(std::move(*error));
        }
        rule_.replacement = std::get<Replacement>(std::move(read));
    }

    // Returns 0 on failure, which no valid number gives; callers may go on computing with it, as
    // the kept error decides the result.
    Position number(std::u16string_view text, RuleNumber which, bool inReplacement) {
        if (error_) {
            return 0;
        }
        RuleError error{.message = RuleMessage::Format,
                        .problem = RuleProblem::EmptyNumber,
                        .number = which,
                        .inReplacement = inReplacement,
                        .written = std::u16string(text)};
        if (text.empty()) {
            fail(error);
            return 0;
        }
        for (const char16_t c : text) {
            if (c < u'0' || c > u'9') {
                error.problem = RuleProblem::NotADigit;
                error.character = c;
                fail(error);
                return 0;
            }
        }
        // Empty text and other characters were refused above, so nullopt can here only mean zero,
        // as in "00".
        const std::optional<Position> value = parsePositiveNumber(text);
        if (!value) {
            error.problem = RuleProblem::Zero;
            fail(error);
            return 0;
        }
        return *value;
    }

    void fail(RuleError error) {
        if (!error_) {
            error_ = std::move(error);
        }
    }

    std::u16string_view search_;
    std::u16string_view replace_;
    RenameRule rule_;
    std::optional<RuleError> error_;
};

}  // namespace

// The parsed replacement is left out as well as the pattern, since it is read from texts compared
// here. Any new field that does not follow from them must be added.
bool RenameRule::operator==(const RenameRule& other) const {
    return mode == other.mode && moveKind == other.moveKind && first == other.first &&
           second == other.second && target == other.target && searchText == other.searchText &&
           replaceText == other.replaceText && global == other.global &&
           ignoreCase == other.ignoreCase;
}

RuleResult parseRule(std::u16string_view search, std::u16string_view replace) {
    return Parser(search, replace).parse();
}

std::optional<Position> parsePositiveNumber(std::u16string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    Position value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Cutting back after each digit keeps the next step small: at most 2147483647 * 10 + 9,
        // well inside 64 bits, however many digits follow. Leading zeros add nothing, so "007"
        // gives 7.
        value = std::min(value * 10 + (c - u'0'), kBeyondEveryName);
    }
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace yolt

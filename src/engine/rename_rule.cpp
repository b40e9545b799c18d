#include "engine/rename_rule.h"

#include <algorithm>

namespace yolt {
namespace {

constexpr char16_t kFromStart = u'\\';
constexpr char16_t kFromEnd = u':';
constexpr std::u16string_view kForbiddenNameCharacters = u"\\/:*?\"<>|";

bool isAnchor(char16_t c) {
    return c == kFromStart || c == kFromEnd;
}

Position saturatedAdd(Position a, Position b) {
    return std::min(a + b, kBeyondEveryName);
}

// Reads one pair; the first failure is kept and every later step is skipped.
class Parser {
  public:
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
    void parseSearch() {
        if (search_.empty() || search_ == u"\\") {
            rule_.mode = RuleMode::InsertFromStart;
            rule_.first = 1;
            return finishText();
        }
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

    // «\a-b», «\a-\b», «\a-:b» and their «:» forms; `dash` is the index of the "-".
    void parseTwoEnds(std::size_t dash) {
        const char16_t leftAnchor = search_[0];
        const Position x = number(search_.substr(1, dash - 1), RuleNumber::RangeStart, false);
        std::u16string_view right = search_.substr(dash + 1);
        const char16_t rightAnchor = !right.empty() && isAnchor(right[0]) ? right[0] : u'\0';
        if (rightAnchor != u'\0') {
            right.remove_prefix(1);
        }
        const Position y = number(right, RuleNumber::RangeEnd, false);
        const bool startToEnd = rightAnchor != u'\0' && rightAnchor != leftAnchor;
        if (startToEnd) {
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
        rule_.second = saturatedAdd(x, length - 1);
    }

    // A replacement text beginning with an anchor names where the range moves to; anything
    // else replaces it.
    void finishRange() {
        if (replace_.empty() || !isAnchor(replace_[0])) {
            rule_.moveKind = MoveKind::Replace;
            return finishText();
        }
        rule_.moveKind =
            replace_[0] == kFromStart ? MoveKind::MoveToFromStart : MoveKind::MoveToFromEnd;
        rule_.target =
            replace_.size() == 1 ? 1 : number(replace_.substr(1), RuleNumber::Target, true);
    }

    // The replacement is inserted or replaces: it must be able to stand in a file name.
    void finishText() {
        if (error_) {
            return;
        }
        rule_.replaceText = replace_;
        if (const auto character = forbiddenNameCharacter(replace_)) {
            fail({RuleMessage::NameCharacter,
                  RuleProblem::ForbiddenCharacter,
                  RuleNumber::Position,
                  true,
                  {},
                  *character});
        }
    }

    Position number(std::u16string_view text, RuleNumber which, bool inReplacement) {
        if (error_) {
            return 0;
        }
        RuleError error{RuleMessage::Format, RuleProblem::EmptyNumber, which,
                        inReplacement,       std::u16string(text),     0};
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

std::u16string_view ruleMessageText(RuleMessage message) {
    return message == RuleMessage::Format ? kFormatMessage : kNameCharacterMessage;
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
        value = std::min(value * 10 + (c - u'0'), kBeyondEveryName);
    }
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<char16_t> forbiddenNameCharacter(std::u16string_view text) {
    const std::size_t at = text.find_first_of(kForbiddenNameCharacters);
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    return text[at];
}

}  // namespace yolt

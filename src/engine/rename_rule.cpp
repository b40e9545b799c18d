#include "engine/rename_rule.h"

#include <algorithm>

#include "platform/warning.h"
#include "platform/window.h"

namespace yolt {
namespace {

constexpr char16_t kFromStart = u'\\';
constexpr char16_t kFromEnd = u':';
constexpr std::u16string_view kForbiddenNameCharacters = u"\\/:*?\"<>|";

bool isAnchor(char16_t c) {
    return c == kFromStart || c == kFromEnd;
}

bool fail(std::u16string_view message) {
    showWarning(mainWindow(), message);
    return false;
}

Position saturatedAdd(Position a, Position b) {
    return std::min(a + b, kBeyondEveryName);
}

// The step that finishes a range: a replacement text beginning with an anchor names where the
// range moves to; anything else replaces it.
bool finishRange(std::u16string_view replace, RenameRule& rule) {
    if (!replace.empty() && isAnchor(replace[0])) {
        rule.moveKind =
            replace[0] == kFromStart ? MoveKind::MoveToFromStart : MoveKind::MoveToFromEnd;
        if (replace.size() == 1) {
            rule.target = 1;
            return true;
        }
        const auto target = parsePositiveNumber(replace.substr(1));
        rule.target = target.value_or(0);
        return target.has_value();
    }
    rule.moveKind = MoveKind::Replace;
    rule.replaceText = replace;
    return checkNameCharacters(replace);
}

bool finishInsertion(std::u16string_view replace, RenameRule& rule) {
    rule.replaceText = replace;
    return checkNameCharacters(replace);
}

// «\a-b», «\a-\b», «\a-:b» and their «:» forms; `dash` is the index of the "-".
bool parseTwoEnds(std::u16string_view search, std::size_t dash, RenameRule& rule) {
    const char16_t leftAnchor = search[0];
    const auto x = parsePositiveNumber(search.substr(1, dash - 1));
    if (!x) {
        return false;
    }
    std::u16string_view right = search.substr(dash + 1);
    const char16_t rightAnchor = !right.empty() && isAnchor(right[0]) ? right[0] : u'\0';
    if (rightAnchor != u'\0') {
        right.remove_prefix(1);
    }
    const auto y = parsePositiveNumber(right);
    if (!y) {
        return false;
    }
    const bool startToEnd = rightAnchor != u'\0' && rightAnchor != leftAnchor;
    if (startToEnd) {
        rule.mode = RuleMode::RangeStartToEnd;
        rule.first = leftAnchor == kFromStart ? *x : *y;
        rule.second = leftAnchor == kFromStart ? *y : *x;
    } else {
        rule.mode = leftAnchor == kFromStart ? RuleMode::RangeFromStart : RuleMode::RangeFromEnd;
        rule.first = std::min(*x, *y);
        rule.second = std::max(*x, *y);
    }
    return true;
}

// «\a+len» and «:a+len»; `plus` is the index of the "+".
bool parseStartAndLength(std::u16string_view search, std::size_t plus, RenameRule& rule) {
    const auto x = parsePositiveNumber(search.substr(1, plus - 1));
    if (!x) {
        return false;
    }
    const auto length = parsePositiveNumber(search.substr(plus + 1));
    if (!length) {
        return false;
    }
    rule.mode = search[0] == kFromStart ? RuleMode::RangeFromStart : RuleMode::RangeFromEnd;
    rule.first = *x;
    rule.second = saturatedAdd(*x, *length - 1);
    return true;
}

bool parseInto(std::u16string_view search, std::u16string_view replace, RenameRule& rule) {
    if (search.empty() || search == u"\\") {
        rule.mode = RuleMode::InsertFromStart;
        rule.first = 1;
        return finishInsertion(replace, rule);
    }
    if (!isAnchor(search[0])) {
        rule.mode = RuleMode::SearchReplace;
        rule.searchText = search;
        rule.replaceText = replace;
        return checkNameCharacters(replace);
    }
    if (search == u":") {
        rule.mode = RuleMode::InsertFromEnd;
        rule.first = 1;
        return finishInsertion(replace, rule);
    }
    if (const auto dash = search.find(u'-', 1); dash != std::u16string_view::npos) {
        return parseTwoEnds(search, dash, rule) && finishRange(replace, rule);
    }
    if (const auto plus = search.find(u'+', 1); plus != std::u16string_view::npos) {
        return parseStartAndLength(search, plus, rule) && finishRange(replace, rule);
    }
    const auto position = parsePositiveNumber(search.substr(1));
    if (!position) {
        return false;
    }
    rule.mode = search[0] == kFromStart ? RuleMode::InsertFromStart : RuleMode::InsertFromEnd;
    rule.first = *position;
    return finishInsertion(replace, rule);
}

}  // namespace

std::optional<Position> parsePositiveNumber(std::u16string_view text) {
    if (text.empty()) {
        fail(kFormatMessage);
        return std::nullopt;
    }
    Position value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            fail(kFormatMessage);
            return std::nullopt;
        }
        value = std::min(value * 10 + (c - u'0'), kBeyondEveryName);
    }
    if (value == 0) {
        fail(kFormatMessage);
        return std::nullopt;
    }
    return value;
}

bool checkNameCharacters(std::u16string_view text) {
    if (text.find_first_of(kForbiddenNameCharacters) != std::u16string_view::npos) {
        return fail(kNameCharacterMessage);
    }
    return true;
}

std::optional<RenameRule> parseRule(std::u16string_view search, std::u16string_view replace) {
    RenameRule rule;
    if (!parseInto(search, replace, rule)) {
        return std::nullopt;
    }
    return rule;
}

}  // namespace yolt

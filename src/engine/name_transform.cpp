#include "engine/name_transform.h"

namespace yolt {
namespace {

// name[from..to], 1-based and inclusive; empty when to < from.
std::u16string_view slice(std::u16string_view name, Position from, Position to) {
    if (to < from) {
        return {};
    }
    return name.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::u16string join(std::initializer_list<std::u16string_view> parts) {
    std::u16string joined;
    for (const std::u16string_view part : parts) {
        joined += part;
    }
    return joined;
}

// `name` with name[from, to) (0-based) replaced by the rule's replacement for that text.
std::u16string replaced(std::u16string_view name, std::size_t from, std::size_t to,
                        const RenameRule& rule, std::uint64_t number) {
    std::u16string result(name.substr(0, from));
    appendReplacement(result, rule.replacement, {name.substr(from, to - from), number});
    result += name.substr(to);
    return result;
}

std::optional<std::u16string> searchReplace(std::u16string_view name, const RenameRule& rule,
                                            std::uint64_t number) {
    const std::size_t at = name.find(rule.searchText);
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    return replaced(name, at, at + rule.searchText.size(), rule, number);
}

std::optional<std::u16string> insertAt(std::u16string_view name, Position before,
                                       const RenameRule& rule, std::uint64_t number) {
    const auto at = static_cast<std::size_t>(before - 1);
    return replaced(name, at, at, rule, number);
}

std::optional<std::u16string> applyToRange(std::u16string_view name, Position s, Position e,
                                           const RenameRule& rule, std::uint64_t number) {
    const auto length = static_cast<Position>(name.size());
    switch (rule.moveKind) {
        case MoveKind::Replace:
            return replaced(name, static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e),
                            rule, number);
        case MoveKind::MoveToFromStart:
            if (rule.target > length + 1) {
                return std::nullopt;
            }
            return moveSegment(name, s, e, rule.target);
        case MoveKind::MoveToFromEnd:
            if (rule.target > length + 1) {
                return std::nullopt;
            }
            return moveSegment(name, s, e, length - rule.target + 2);
    }
    return std::nullopt;
}

Transformed targetOrNot(std::optional<std::u16string> newName) {
    if (!newName) {
        return {};
    }
    return {Transformed::Kind::Target, std::move(*newName)};
}

// Where the character after name[at] begins: a surrogate pair is one character.
std::size_t nextCharacter(std::u16string_view name, std::size_t at) {
    const bool pair = at + 1 < name.size() && name[at] >= 0xD800 && name[at] <= 0xDBFF &&
                      name[at + 1] >= 0xDC00 && name[at + 1] <= 0xDFFF;
    return at + (pair ? 2 : 1);
}

}  // namespace

NameTransform::NameTransform(const RenameRule& rule) : rule_(rule) {
    if (rule.pattern) {
        matcher_ = std::make_unique<Matcher>(rule.pattern);
    }
}

NameTransform::~NameTransform() = default;

Transformed NameTransform::apply(std::u16string_view name, std::uint64_t number) {
    const auto length = static_cast<Position>(name.size());
    const Position a = rule_.first;
    const Position b = rule_.second;
    switch (rule_.mode) {
        case RuleMode::SearchReplace:
            return targetOrNot(searchReplace(name, rule_, number));
        case RuleMode::InsertFromStart:
            if (a > length + 1) {
                return {};
            }
            return targetOrNot(insertAt(name, a, rule_, number));
        case RuleMode::InsertFromEnd:
            if (a > length + 1) {
                return {};
            }
            return targetOrNot(insertAt(name, length - a + 2, rule_, number));
        case RuleMode::RangeFromStart:
            if (length < b) {
                return {};
            }
            return targetOrNot(applyToRange(name, a, b, rule_, number));
        case RuleMode::RangeFromEnd:
            if (length < b) {
                return {};
            }
            return targetOrNot(applyToRange(name, length - b + 1, length - a + 1, rule_, number));
        case RuleMode::RangeStartToEnd:
            if (length < a + b) {
                return {};
            }
            return targetOrNot(applyToRange(name, a, length - b + 1, rule_, number));
        case RuleMode::RegexReplace:
            return regexReplace(name, number);
    }
    return {};
}

// Matches are replaced from left to right, as Perl does: after an empty match the next may not be
// empty at the same place; when none is there, the search moves on by one character. A search
// that gives up leaves the whole name undecided: the matches before it do not make a new name.
Transformed NameTransform::regexReplace(std::u16string_view name, std::uint64_t number) {
    if (!matcher_) {
        return {};
    }
    std::u16string result;
    std::size_t copied = 0;
    std::size_t at = 0;
    bool found = false;
    bool afterEmpty = false;
    while (at <= name.size()) {
        const Search search = matcher_->find(name, at, afterEmpty);
        if (search == Search::GaveUp) {
            return {Transformed::Kind::GaveUp, {}};
        }
        if (search == Search::NotFound) {
            if (!afterEmpty || at == name.size()) {
                break;
            }
            afterEmpty = false;
            at = nextCharacter(name, at);
            continue;
        }
        const auto [begin, end] = *matcher_->group(0);
        found = true;
        result += name.substr(copied, begin - copied);
        appendReplacement(result, rule_.replacement,
                          {name.substr(begin, end - begin), number, name, matcher_.get()});
        copied = end;
        if (!rule_.global) {
            break;
        }
        at = end;
        afterEmpty = begin == end;
    }
    if (!found) {
        return {};
    }
    result += name.substr(copied);
    return {Transformed::Kind::Target, std::move(result)};
}

Transformed transformName(std::u16string_view name, const RenameRule& rule, std::uint64_t number) {
    return NameTransform(rule).apply(name, number);
}

std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t) {
    const auto length = static_cast<Position>(name.size());
    if (s < 1 || e < s || e > length || t < 1 || t > length + 1) {
        return std::nullopt;
    }
    const std::u16string_view segment = slice(name, s, e);
    if (t < s) {
        return join(
            {slice(name, 1, t - 1), segment, slice(name, t, s - 1), slice(name, e + 1, length)});
    }
    if (t <= e) {
        return std::nullopt;
    }
    return join(
        {slice(name, 1, s - 1), slice(name, e + 1, t - 1), segment, slice(name, t, length)});
}

}  // namespace yolt

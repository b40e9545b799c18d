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

std::optional<std::u16string> searchReplace(std::u16string_view name, const RenameRule& rule) {
    const std::size_t at = name.find(rule.searchText);
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    return join({name.substr(0, at), rule.replaceText, name.substr(at + rule.searchText.size())});
}

std::optional<std::u16string> insertAt(std::u16string_view name, Position before,
                                       std::u16string_view text) {
    const auto length = static_cast<Position>(name.size());
    return join({slice(name, 1, before - 1), text, slice(name, before, length)});
}

std::optional<std::u16string> applyToRange(std::u16string_view name, Position s, Position e,
                                           const RenameRule& rule) {
    const auto length = static_cast<Position>(name.size());
    switch (rule.moveKind) {
        case MoveKind::Replace:
            return join({slice(name, 1, s - 1), rule.replaceText, slice(name, e + 1, length)});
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

std::optional<std::u16string> newNameFor(std::u16string_view name, const RenameRule& rule) {
    const auto length = static_cast<Position>(name.size());
    const Position a = rule.first;
    const Position b = rule.second;
    switch (rule.mode) {
        case RuleMode::SearchReplace:
            return searchReplace(name, rule);
        case RuleMode::InsertFromStart:
            if (a > length + 1) {
                return std::nullopt;
            }
            return insertAt(name, a, rule.replaceText);
        case RuleMode::InsertFromEnd:
            if (a > length + 1) {
                return std::nullopt;
            }
            return insertAt(name, length - a + 2, rule.replaceText);
        case RuleMode::RangeFromStart:
            if (length < b) {
                return std::nullopt;
            }
            return applyToRange(name, a, b, rule);
        case RuleMode::RangeFromEnd:
            if (length < b) {
                return std::nullopt;
            }
            return applyToRange(name, length - b + 1, length - a + 1, rule);
        case RuleMode::RangeStartToEnd:
            if (length < a + b) {
                return std::nullopt;
            }
            return applyToRange(name, a, length - b + 1, rule);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u16string> transformName(std::u16string_view name, const RenameRule& rule) {
    return newNameFor(name, rule);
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

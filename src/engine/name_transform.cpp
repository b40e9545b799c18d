/*
 * Computes a file's new name from a rule, or says why there is none. NameTransform::apply picks
 * the branch for the rule's mode, checks that the name is long enough, and turns positions counted
 * from the end into positions from the start. Insertions, ranges and searches then meet in
 * replaced(), moves go through moveSegment, and regular expressions run their own loop over the
 * matcher. Positions are 1-based and inclusive until they reach replaced(), which takes 0-based,
 * half-open ones. The matcher is reused and changed by each search, so one transform handles one
 * name at a time.
 */
#include "engine/name_transform.h"

namespace yolt {
namespace {

// name[from..to], 1-based and inclusive; empty when to < from.
std::u16string_view slice(std::u16string_view name, Position from, Position to) {
    // moveSegment relies on this for pieces that vanish: a move to position 1 asks for name[1..0].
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

Transformed targetOrNot(std::optional<std::u16string> newName) {
    if (!newName) {
        // moveSegment gives nothing when the target lies inside the range; the default Transformed
        // then says NotTarget.
        return {};
    }
    return {Transformed::Kind::Target, std::move(*newName)};
}

Transformed::Kind missingKind(TimeFact missing) {
    switch (missing) {
        case TimeFact::Modified:
            return Transformed::Kind::NoModificationTime;
        case TimeFact::Created:
            return Transformed::Kind::NoCreationTime;
        case TimeFact::Taken:
            break;
    }
    return Transformed::Kind::NoDateTaken;
}

// `name` with name[from, to) (0-based) replaced by the rule's replacement for that text.
Transformed replaced(const FileContext& file, std::size_t from, std::size_t to,
                     const RenameRule& rule) {
    const std::u16string_view name = file.name;
    std::u16string result(name.substr(0, from));
    // The replacement is appended straight to `result`. When a time is missing the half-built name
    // is dropped and only the reason goes back.
    if (const auto missing =
            appendReplacement(result, rule.replacement, {name.substr(from, to - from)}, file)) {
        return {missingKind(*missing), {}};
    }
    result += name.substr(to);
    return {Transformed::Kind::Target, std::move(result)};
}

Transformed searchReplace(const FileContext& file, const RenameRule& rule) {
    // Only the first occurrence is replaced: "-" to "_" makes "a_b-c" of "a-b-c".
    const std::size_t at = file.name.find(rule.searchText);
    if (at == std::u16string_view::npos) {
        return {};
    }
    return replaced(file, at, at + rule.searchText.size(), rule);
}

Transformed insertAt(const FileContext& file, Position before, const RenameRule& rule) {
    const auto at = static_cast<std::size_t>(before - 1);
    // An insertion is the replacement of an empty range, so the text being replaced is empty here.
    return replaced(file, at, at, rule);
}

Transformed applyToRange(const FileContext& file, Position s, Position e, const RenameRule& rule) {
    const auto length = static_cast<Position>(file.name.size());
    switch (rule.moveKind) {
        case MoveKind::Replace:
            // From 1-based inclusive to 0-based half-open: 2-4 becomes [1, 4), and "abcdef" with X
            // gives "aXef".
            return replaced(file, static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e),
                            rule);
        case MoveKind::MoveToFromStart:
            if (rule.target > length + 1) {
                return {};
            }
            return targetOrNot(moveSegment(file.name, s, e, rule.target));
        case MoveKind::MoveToFromEnd:
            if (rule.target > length + 1) {
                return {};
            }
            // Counted from the end, 1 is the place after the last character. For a length of 6,
            // target 1 becomes 7 and target 7 becomes 1; the check above keeps the result from
            // falling below 1.
            return targetOrNot(moveSegment(file.name, s, e, length - rule.target + 2));
    }
    return {};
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
    static const FileFacts none;
    return apply(name, none, {number, number, number});
}

Transformed NameTransform::apply(std::u16string_view name, const FileFacts& facts,
                                 const FileNumbers& numbers) {
    const FileContext file{name, facts, numbers};
    const auto length = static_cast<Position>(name.size());
    const Position a = rule_.first;
    const Position b = rule_.second;
    switch (rule_.mode) {
        case RuleMode::SearchReplace:
            return searchReplace(file, rule_);
        case RuleMode::InsertFromStart:
            // length + 1 is allowed and appends: for "abcdef" 7 is the last position that works.
            if (a > length + 1) {
                return {};
            }
            return insertAt(file, a, rule_);
        case RuleMode::InsertFromEnd:
            if (a > length + 1) {
                return {};
            }
            // Position 2 from the end of "abcdef" is 6 - 2 + 2 = 6, before the f: "abcdeXf".
            return insertAt(file, length - a + 2, rule_);
        case RuleMode::RangeFromStart:
            if (length < b) {
                return {};
            }
            return applyToRange(file, a, b, rule_);
        case RuleMode::RangeFromEnd:
            if (length < b) {
                return {};
            }
            // The ends change places when counted from the start: 2-3 from the end of "abcdef"
            // becomes 4-5, the text "de".
            return applyToRange(file, length - b + 1, length - a + 1, rule_);
        case RuleMode::RangeStartToEnd:
            // At the smallest length, a + b, the range still holds two characters: 3 and 3 on
            // "abcdef" give 3-4, the text "cd".
            if (length < a + b) {
                return {};
            }
            return applyToRange(file, a, length - b + 1, rule_);
        case RuleMode::RegexReplace:
            return regexReplace(file);
    }
    return {};
}

// Matches are replaced from left to right, as Perl does: after an empty match the next may not be
// empty at the same place; when none is there, the search moves on by one character. A search
// that gives up leaves the whole name undecided: the matches before it do not make a new name.
Transformed NameTransform::regexReplace(const FileContext& file) {
    const std::u16string_view name = file.name;
    if (!matcher_) {
        return {};
    }
    std::u16string result;
    std::size_t copied = 0;
    std::size_t at = 0;
    bool found = false;
    bool afterEmpty = false;
    // `at` may equal the length, so that an empty match at the end of the name is found too.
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
        if (const auto missing =
                appendReplacement(result, rule_.replacement,
                                  {name.substr(begin, end - begin), matcher_.get()}, file)) {
            return {missingKind(*missing), {}};
        }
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

Transformed transformName(std::u16string_view name, const RenameRule& rule, const FileFacts& facts,
                          const FileNumbers& numbers) {
    return NameTransform(rule).apply(name, facts, numbers);
}

std::optional<std::u16string> moveSegment(std::u16string_view name, Position s, Position e,
                                          Position t) {
    const auto length = static_cast<Position>(name.size());
    if (s < 1 || e < s || e > length || t < 1 || t > length + 1) {
        return std::nullopt;
    }
    const std::u16string_view segment = slice(name, s, e);
    // Moving left: the segment goes before name[t..s-1]. For "abcdef", 4-5 to 1 joins "", "de",
    // "abc" and "f".
    if (t < s) {
        return join(
            {slice(name, 1, t - 1), segment, slice(name, t, s - 1), slice(name, e + 1, length)});
    }
    if (t <= e) {
        return std::nullopt;
    }
    // Moving right: for "abcdef", 2-3 to 7 joins "a", "def", "bc" and "". With t = e + 1 the
    // second piece is empty and the name comes out unchanged, which still counts as a target.
    return join(
        {slice(name, 1, s - 1), slice(name, e + 1, t - 1), segment, slice(name, t, length)});
}

}  // namespace yolt

#include "engine/replacement.h"

#include <algorithm>

#include "engine/letter_case.h"
#include "engine/pattern.h"

namespace yolt {
namespace {

constexpr std::u16string_view kForbiddenNameCharacters = u"\\/:*?\"<>|";
constexpr std::size_t kMostCounterDigits = 9;

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

RuleError characterError(char16_t character) {
    return {.message = RuleMessage::NameCharacter,
            .problem = RuleProblem::ForbiddenCharacter,
            .inReplacement = true,
            .character = character};
}

RuleError writtenError(RuleMessage message, RuleProblem problem, std::u16string_view written) {
    return {.message = message,
            .problem = problem,
            .inReplacement = true,
            .written = std::u16string(written)};
}

// The part a token's body stands for, or nullopt when the body is none of them.
std::optional<ReplacementPart> tokenPart(std::u16string_view body) {
    using Kind = ReplacementPart::Kind;
    if (!body.empty() && body.size() <= kMostCounterDigits &&
        std::all_of(body.begin(), body.end(), isDigit)) {
        std::uint64_t start = 0;
        for (const char16_t digit : body) {
            start = start * 10 + (digit - u'0');
        }
        return ReplacementPart{Kind::Counter, {}, start, body.size(), 0};
    }
    const std::pair<std::u16string_view, Kind> names[] = {{u"&", Kind::Addressed},
                                                          {u"upper", Kind::Upper},
                                                          {u"lower", Kind::Lower},
                                                          {u"title", Kind::Title}};
    for (const auto& [name, kind] : names) {
        if (body == name) {
            return ReplacementPart{kind, {}, 0, 0, 0};
        }
    }
    return std::nullopt;
}

// A group reference at the start of `text` (which begins with "$"): its length and group, or
// nullopt when it names no group of `pattern`. "$$" is group -1: a "$".
std::optional<std::pair<std::size_t, int>> reference(std::u16string_view text,
                                                     const Pattern& pattern) {
    if (text.size() >= 2 && text[1] == u'$') {
        return std::pair{std::size_t{2}, -1};
    }
    std::size_t length = 1;
    std::optional<int> group;
    if (text.size() >= 2 && isDigit(text[1])) {
        length = text.size() >= 3 && isDigit(text[2]) ? 3 : 2;
        int number = 0;
        for (const char16_t digit : text.substr(1, length - 1)) {
            number = number * 10 + (digit - u'0');
        }
        group = number;
    } else if (text.size() >= 2 && text[1] == u'{') {
        const std::size_t close = text.find(u'}');
        if (close == std::u16string_view::npos) {
            return std::nullopt;
        }
        const std::u16string_view name = text.substr(2, close - 2);
        length = close + 1;
        if (!name.empty() && name.size() <= 2 && std::all_of(name.begin(), name.end(), isDigit)) {
            group = name.size() == 1 ? name[0] - u'0' : (name[0] - u'0') * 10 + (name[1] - u'0');
        } else {
            group = pattern.groupNumber(name);
        }
    }
    if (!group || *group > pattern.groupCount()) {
        return std::nullopt;
    }
    return std::pair{length, *group};
}

void appendNumber(std::u16string& out, std::uint64_t value, std::size_t width) {
    char16_t digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(width > count ? width - count : 0, u'0');
    while (count > 0) {
        out += digits[--count];
    }
}

}  // namespace

bool Replacement::numbers() const {
    return std::any_of(parts.begin(), parts.end(), [](const ReplacementPart& part) {
        return part.kind == ReplacementPart::Kind::Counter;
    });
}

std::variant<Replacement, RuleError> readReplacement(std::u16string_view text,
                                                     const Pattern* pattern) {
    Replacement replacement;
    std::u16string plain;
    const auto add = [&](ReplacementPart part) {
        if (!plain.empty()) {
            replacement.parts.push_back({ReplacementPart::Kind::Text, std::move(plain), 0, 0, 0});
            plain.clear();
        }
        replacement.parts.push_back(std::move(part));
    };
    for (std::size_t at = 0; at < text.size();) {
        const char16_t unit = text[at];
        if (unit == u'<') {
            const std::size_t close = text.find(u'>', at + 1);
            if (close == std::u16string_view::npos) {
                return characterError(u'<');
            }
            const std::u16string_view token = text.substr(at, close - at + 1);
            std::optional<ReplacementPart> part = tokenPart(token.substr(1, token.size() - 2));
            if (!part) {
                return writtenError(RuleMessage::NameCharacter, RuleProblem::UnknownToken, token);
            }
            add(std::move(*part));
            at = close + 1;
        } else if (unit == u'$' && pattern != nullptr) {
            const auto found = reference(text.substr(at), *pattern);
            if (!found) {
                const std::size_t end = std::min(text.size(), at + 2);
                return writtenError(RuleMessage::Format, RuleProblem::BadReference,
                                    text.substr(at, end - at));
            }
            if (found->second < 0) {
                plain += u'$';
            } else {
                add({ReplacementPart::Kind::Group, {}, 0, 0, found->second});
            }
            at += found->first;
        } else if (kForbiddenNameCharacters.find(unit) != std::u16string_view::npos) {
            return characterError(unit);
        } else {
            plain += unit;
            ++at;
        }
    }
    if (!plain.empty()) {
        replacement.parts.push_back({ReplacementPart::Kind::Text, std::move(plain), 0, 0, 0});
    }
    return replacement;
}

void appendReplacement(std::u16string& out, const Replacement& replacement,
                       const Addressed& addressed) {
    using Kind = ReplacementPart::Kind;
    for (const ReplacementPart& part : replacement.parts) {
        switch (part.kind) {
            case Kind::Text:
                out += part.text;
                break;
            case Kind::Counter:
                appendNumber(out, part.start + addressed.number, part.width);
                break;
            case Kind::Addressed:
                out += addressed.text;
                break;
            case Kind::Upper:
                out += upperCase(addressed.text);
                break;
            case Kind::Lower:
                out += lowerCase(addressed.text);
                break;
            case Kind::Title:
                out += titleCase(addressed.text);
                break;
            case Kind::Group:
                if (addressed.match != nullptr) {
                    if (const auto span = addressed.match->group(part.group)) {
                        out += addressed.subject.substr(span->first, span->second - span->first);
                    }
                }
                break;
        }
    }
}

}  // namespace yolt

/*
 * Reads a replacement text into parts once, then builds the new text from those parts for a given
 * file. readReplacement walks the text from left to right, handing "<...>" to tokenPart and, when
 * there is a pattern, "$..." to reference; ordinary characters between them are gathered into text
 * parts. The numbers and needs methods tell from the parts which counters and file facts are used.
 * appendReplacement then writes the parts in order, and relies on the reader having refused
 * unknown tokens, bad time formats and references to groups the pattern does not have.
 */
#include "engine/replacement.h"

#include <algorithm>

#include "engine/extension.h"
#include "engine/letter_case.h"
#include "engine/pattern.h"
#include "engine/time_format.h"

namespace yolt {
namespace {

constexpr std::u16string_view kForbiddenNameCharacters = u"\\/:*?\"<>|";
// Nine digits keep the start below a thousand million, far inside 64 bits. A longer run of digits
// is no counter, and its token ends up refused as unknown.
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

// written is copied into the error, so it may outlive the text it was cut from.
RuleError writtenError(RuleMessage message, RuleProblem problem, std::u16string_view written) {
    return {.message = message,
            .problem = problem,
            .inReplacement = true,
            .written = std::u16string(written)};
}

std::optional<std::uint64_t> counterStart(std::u16string_view digits) {
    if (digits.empty() || digits.size() > kMostCounterDigits ||
        !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    std::uint64_t start = 0;
    for (const char16_t digit : digits) {
        start = start * 10 + (digit - u'0');
    }
    return start;
}

ReplacementPart part(ReplacementPart::Kind kind) {
    ReplacementPart made;
    made.kind = kind;
    return made;
}

// The part a token stands for: the token's body is a counter "001" (after which ":folder" or
// ":taken" tells its order), a name, or a time's name (after which ":" and a format may follow).
// nullopt when the body is none of them.
std::optional<std::variant<ReplacementPart, RuleError>> tokenPart(std::u16string_view token) {
    using Kind = ReplacementPart::Kind;
    // The token comes with both its brackets, so it has at least two units and the subtraction
    // cannot wrap; "<>" gives an empty body, which matches nothing below.
    const std::u16string_view body = token.substr(1, token.size() - 2);
    const std::size_t colon = body.find(u':');
    const std::u16string_view head = body.substr(0, colon);
    // After the colon; "" also when there is none, which `colon` tells.
    const std::u16string_view tail =
        colon == std::u16string_view::npos ? std::u16string_view() : body.substr(colon + 1);
    const bool hasTail = colon != std::u16string_view::npos;
    if (const std::optional<std::uint64_t> start = counterStart(head)) {
        const std::pair<std::u16string_view, CounterKind> orders[] = {
            {u"", CounterKind::Paths},
            {u"folder", CounterKind::Folder},
            {u"taken", CounterKind::Taken}};
        for (const auto& [written, order] : orders) {
            // The second condition tells "<001>" from "<001:>": both have an empty tail, but a
            // colon with nothing after it is refused.
            if (tail == written && hasTail == !written.empty()) {
                ReplacementPart counter = part(Kind::Counter);
                counter.start = *start;
                // The digits as written set the least width: "001" starts at 1 and is padded to
                // three places.
                counter.width = head.size();
                counter.counter = order;
                return counter;
            }
        }
        return std::nullopt;
    }
    const std::pair<std::u16string_view, TimeFact> times[] = {{u"modified", TimeFact::Modified},
                                                              {u"created", TimeFact::Created},
                                                              {u"taken", TimeFact::Taken}};
    for (const auto& [name, fact] : times) {
        if (head != name) {
            continue;
        }
        ReplacementPart time = part(Kind::Time);
        time.time = fact;
        time.text = hasTail ? tail : kDefaultTimeFormat;
        // Checked before the format as a whole, so that the error can name the character. As the
        // head ends at the first colon, a second one lands in the format and is refused here.
        for (const char16_t unit : time.text) {
            if (kForbiddenNameCharacters.find(unit) != std::u16string_view::npos) {
                return characterError(unit);
            }
        }
        if (!isTimeFormat(time.text)) {
            return writtenError(RuleMessage::Format, RuleProblem::BadTimeFormat, token);
        }
        return time;
    }
    const std::pair<std::u16string_view, Kind> names[] = {
        {u"&", Kind::Addressed},  {u"upper", Kind::Upper}, {u"lower", Kind::Lower},
        {u"title", Kind::Title},  {u"name", Kind::Name},   {u"ext", Kind::Extension},
        {u"folder", Kind::Folder}};
    for (const auto& [name, kind] : names) {
        // Compares the whole body, not the head, so these names take nothing after a colon:
        // "<name:x>" is unknown.
        if (body == name) {
            return part(kind);
        }
    }
    return std::nullopt;
}

// A group reference at the start of `text` (which begins with "$"): its length and group, or
// nullopt when it names no group of `pattern`. "$$" is group -1: a "$".
std::optional<std::pair<std::size_t, int>> reference(std::u16string_view text,
                                                     const Pattern& pattern) {
    // Taken first, so that the second "$" cannot begin a reference of its own.
    if (text.size() >= 2 && text[1] == u'$') {
        return std::pair{std::size_t{2}, -1};
    }
    std::size_t length = 1;
    std::optional<int> group;
    if (text.size() >= 2 && isDigit(text[1])) {
        // Two digits are taken whenever two are there: "$12" is group 12, and is refused if the
        // pattern has fewer, rather than read as group 1 and a "2". To put a digit after group 1,
        // write "${1}2" or "$012".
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
        // The brace found lies at index 2 or later, since "${" fills the first two places, so the
        // length cannot wrap.
        const std::u16string_view name = text.substr(2, close - 2);
        length = close + 1;
        // One or two digits in braces are a number; anything else is looked up as a group's name.
        if (!name.empty() && name.size() <= 2 && std::all_of(name.begin(), name.end(), isDigit)) {
            group = name.size() == 1 ? name[0] - u'0' : (name[0] - u'0') * 10 + (name[1] - u'0');
        } else {
            group = pattern.groupNumber(name);
        }
    }
    // Group 0, the whole match, passes for any pattern, even one without groups.
    if (!group || *group > pattern.groupCount()) {
        return std::nullopt;
    }
    return std::pair{length, *group};
}

// Writes at least width digits and never cuts: with width 3, 7 becomes "007" and 1000 stays
// "1000". The digits are produced last first, then copied out backwards; 24 places are enough, as
// a 64-bit value has at most 20. The loop runs once even for 0, which gives one digit.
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

bool Replacement::numbers(CounterKind kind) const {
    return std::any_of(parts.begin(), parts.end(), [&](const ReplacementPart& part) {
        return part.kind == ReplacementPart::Kind::Counter && part.counter == kind;
    });
}

// Gathers what must be known about a file before appendReplacement can run. A counter in the order
// of taken needs that time too, although it does not print it.
FactNeeds Replacement::needs() const {
    using Kind = ReplacementPart::Kind;
    FactNeeds needs;
    for (const ReplacementPart& part : parts) {
        needs.modified |= part.kind == Kind::Time && part.time == TimeFact::Modified;
        needs.created |= part.kind == Kind::Time && part.time == TimeFact::Created;
        needs.taken |= (part.kind == Kind::Time && part.time == TimeFact::Taken) ||
                       (part.kind == Kind::Counter && part.counter == CounterKind::Taken);
        needs.folder |= part.kind == Kind::Folder;
    }
    return needs;
}

// A null pattern means the search was not a regular expression; "$" is then an ordinary character.
// The first error ends the reading and the parts gathered so far are dropped.
std::variant<Replacement, RuleError> readReplacement(std::u16string_view text,
                                                     const Pattern* pattern) {
    Replacement replacement;
    std::u16string plain;
    // Turns the gathered characters into one text part, and adds none when there are none. The
    // clear is needed because a string that was moved from may hold anything.
    const auto flush = [&] {
        if (!plain.empty()) {
            ReplacementPart text = part(ReplacementPart::Kind::Text);
            text.text = std::move(plain);
            replacement.parts.push_back(std::move(text));
            plain.clear();
        }
    };
    const auto add = [&](ReplacementPart made) {
        flush();
        replacement.parts.push_back(std::move(made));
    };
    // The loop has no step of its own: a branch that does not return must move at past what it has
    // read.
    for (std::size_t at = 0; at < text.size();) {
        const char16_t unit = text[at];
        if (unit == u'<') {
            // The token ends at the first ">", so tokens cannot be nested.
            const std::size_t close = text.find(u'>', at + 1);
            if (close == std::u16string_view::npos) {
                return characterError(u'<');
            }
            const std::u16string_view token = text.substr(at, close - at + 1);
            auto read = tokenPart(token);
            if (!read) {
                return writtenError(RuleMessage::NameCharacter, RuleProblem::UnknownToken, token);
            }
            if (RuleError* error = std::get_if<RuleError>(&*read)) {
                return std::move(*error);
            }
            add(std::get<ReplacementPart>(std::move(*read)));
            at = close + 1;
        } else if (unit == u'$' && pattern != nullptr) {
            const auto found = reference(text.substr(at), *pattern);
            if (!found) {
                // Reports at most the "$" and the unit after it: "${" for an unknown "${abc}", or
                // a lone "$" at the end of the text.
                const std::size_t end = std::min(text.size(), at + 2);
                return writtenError(RuleMessage::Format, RuleProblem::BadReference,
                                    text.substr(at, end - at));
            }
            // "$$" joins the plain text around it, so "a$$b" becomes the single text part "a$b".
            if (found->second < 0) {
                plain += u'$';
            } else {
                ReplacementPart group = part(ReplacementPart::Kind::Group);
                group.group = found->second;
                add(std::move(group));
            }
            at += found->first;
        } else if (kForbiddenNameCharacters.find(unit) != std::u16string_view::npos) {
            return characterError(unit);
        } else {
            plain += unit;
            ++at;
        }
    }
    // Characters after the last token or reference are still waiting here; without this they would
    // be lost.
    flush();
    return replacement;
}

// Returns the time that the file lacks, or nullopt when all parts were written. On a missing time,
// out keeps the parts already appended, so the caller must not take it for a finished name.
std::optional<TimeFact> appendReplacement(std::u16string& out, const Replacement& replacement,
                                          const Addressed& addressed, const FileContext& file) {
    using Kind = ReplacementPart::Kind;
    for (const ReplacementPart& part : replacement.parts) {
        switch (part.kind) {
            case Kind::Text:
                out += part.text;
                break;
            case Kind::Counter:
                // Without a taken time the file has no place in that order, so this is reported
                // like a missing time in a time part.
                if (part.counter == CounterKind::Taken && !file.facts.taken) {
                    return TimeFact::Taken;
                }
                // The file's number is added to the start: for "<010>", a number of 4 gives "014".
                appendNumber(out, part.start + file.numbers.of(part.counter), part.width);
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
                // A group that took no part in the match adds nothing, and neither does a null
                // match; neither is an error.
                if (addressed.match != nullptr) {
                    if (const auto span = addressed.match->group(part.group)) {
                        // The span counts units of the name that was searched, so the match must
                        // have been made on file.name itself. The text is cut from that name, so a
                        // lone surrogate is kept as it is.
                        out += file.name.substr(span->first, span->second - span->first);
                    }
                }
                break;
            case Kind::Name:
                out += withoutExtension(file.name);
                break;
            case Kind::Extension:
                out += extensionOf(file.name);
                break;
            case Kind::Folder:
                out += file.facts.folderName;
                break;
            case Kind::Time: {
                const std::optional<LocalTime>& time = file.facts.time(part.time);
                if (!time) {
                    return part.time;
                }
                appendTime(out, part.text, *time);
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace yolt

// A replacement text read into its parts: plain text, and the tokens "<...>" (counters, the
// addressed text and its case) and, after a regular expression, the references "$1", "${name}"
// to its groups. The plain text of a replacement without tokens is the text as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rule_error.h"

namespace yolt {

class Matcher;
class Pattern;

struct ReplacementPart {
    enum class Kind { Text, Counter, Addressed, Upper, Lower, Title, Group };
    Kind kind = Kind::Text;
    std::u16string text;      // Text
    std::uint64_t start = 0;  // Counter: the first file's number
    std::size_t width = 0;    // Counter: the least number of digits
    int group = 0;            // Group
    bool operator==(const ReplacementPart&) const = default;
};

struct Replacement {
    std::vector<ReplacementPart> parts;
    bool numbers() const;  // it holds a counter
    bool operator==(const Replacement&) const = default;
};

// Reads `text`; `pattern` is the regular expression it follows, if any, whose groups "$"
// references name ("$" is a plain character otherwise). Refuses a "<" that begins no token, a
// ">" outside one, a "$" that names no group, and every character no file name may hold.
std::variant<Replacement, RuleError> readReplacement(std::u16string_view text,
                                                     const Pattern* pattern);

// What the parts of a replacement stand for in one name.
struct Addressed {
    std::u16string_view text;          // the occurrence, range or match the rule addresses
    std::uint64_t number = 0;          // the file's place among the numbered ones, from 0
    std::u16string_view subject = {};  // the name matched, for group references
    const Matcher* match = nullptr;    // the match, for group references
};

// The replacement as it stands for `addressed`, added to `out`.
void appendReplacement(std::u16string& out, const Replacement& replacement,
                       const Addressed& addressed);

}  // namespace yolt

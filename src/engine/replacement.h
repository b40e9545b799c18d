// A replacement text read into its parts: plain text, and the tokens "<...>" (counters, the
// addressed text and its case, the name's parts, the folder's name and the file's times) and,
// after a regular expression, the references "$1", "${name}" to its groups. The plain text of a
// replacement without tokens is the text as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/file_facts.h"
#include "engine/rule_error.h"

namespace yolt {

class Matcher;
class Pattern;

struct ReplacementPart {
    enum class Kind {
        Text,
        Counter,
        Addressed,
        Upper,
        Lower,
        Title,
        Group,
        Name,       // the file's name without its extension
        Extension,  // the extension, without its dot
        Folder,     // the name of the folder that holds the file
        Time,       // one of the file's times
    };
    Kind kind = Kind::Text;
    std::u16string text;                       // Text; Time: its format
    std::uint64_t start = 0;                   // Counter: the first file's number
    std::size_t width = 0;                     // Counter: the least number of digits
    int group = 0;                             // Group
    CounterKind counter = CounterKind::Paths;  // Counter: the order it follows
    TimeFact time = TimeFact::Modified;        // Time: which one
    bool operator==(const ReplacementPart&) const = default;
};

struct Replacement {
    std::vector<ReplacementPart> parts;
    bool numbers() const;                  // it holds a counter
    bool numbers(CounterKind kind) const;  // it holds a counter of that order
    FactNeeds needs() const;               // the facts of the file it shows
    bool operator==(const Replacement&) const = default;
};

// Reads `text`; `pattern` is the regular expression it follows, if any, whose groups "$"
// references name ("$" is a plain character otherwise). Refuses a "<" that begins no token, a
// ">" outside one, a "$" that names no group, a time format that is none, and every character no
// file name may hold.
std::variant<Replacement, RuleError> readReplacement(std::u16string_view text,
                                                     const Pattern* pattern);

// The file a replacement is made for.
struct FileContext {
    std::u16string_view name;  // its whole name, which a regular expression is matched against
    const FileFacts& facts;
    FileNumbers numbers;
};

// The text the rule addresses in the name: the occurrence, range or match; for a match, the
// match data that group references read.
struct Addressed {
    std::u16string_view text;
    const Matcher* match = nullptr;
};

// The replacement as it stands for `addressed` in `file`, added to `out`; or, when it shows a
// time the file's facts lack, that time (and `out` is left part-made).
std::optional<TimeFact> appendReplacement(std::u16string& out, const Replacement& replacement,
                                          const Addressed& addressed, const FileContext& file);

}  // namespace yolt

// Why a pair of texts is not a rule: which of the rule language's messages the user is shown, and
// exactly what is wrong. The words for both are the front ends' (words/reasons.h).
#pragma once

#include <cstddef>
#include <string>

namespace yolt {

// The rule language's three messages: a format that is not the language's, a character no file
// name may hold, a regular expression that is none.
enum class RuleMessage { Format, NameCharacter, Regex };

// Which number of a rule: a position to insert at, the two ends of a range, the length of a
// "+" range, or where a range moves to (written in the replacement text).
enum class RuleNumber { Position, RangeStart, RangeEnd, Length, Target };

enum class RuleProblem {
    EmptyNumber,         // the number is not written («\2-»: a range that does not close)
    NotADigit,           // the number holds `character`
    Zero,                // positions count from 1
    ForbiddenCharacter,  // the replacement holds `character`, which no file name may hold
    UnknownToken,        // the replacement holds `written`, a "<...>" that is no token
    BadReference,        // the replacement holds `written`, a "$" that names no group
    PatternNotClosed,    // a search text "/..." without its closing "/"
    EmptyPattern,        // "//"
    UnknownFlag,         // a flag other than "g" and "i", or one given twice: `character`
    PatternError,        // the pattern does not compile: `reason`, at `offset`
    BadTimeFormat,       // the replacement holds `written`, a time token whose format is none
};

struct RuleError {
    RuleMessage message = RuleMessage::Format;
    RuleProblem problem = RuleProblem::EmptyNumber;
    RuleNumber number = RuleNumber::Position;  // for the number problems
    bool inReplacement = false;                // the text at fault: the replacement or the search
    std::u16string written = {};               // the number, token or reference as written
    char16_t character = 0;                    // NotADigit, ForbiddenCharacter, UnknownFlag
    std::u16string reason = {};                // PatternError: the library's own words
    std::size_t offset = 0;                    // PatternError: where, in the pattern
};

}  // namespace yolt

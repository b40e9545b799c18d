// Unicode's simple case mappings and its letters and digits, for the Basic Multilingual Plane, as
// tables made from Unicode's own data (scripts/make-unicode-tables), sorted by code.
#pragma once

#include <span>

namespace yolt::unicode {

struct CasePair {
    char16_t from;
    char16_t to;
};

struct Range {
    char16_t first;
    char16_t last;
};

extern const std::span<const CasePair> kUpperCase;
extern const std::span<const CasePair> kLowerCase;
extern const std::span<const CasePair> kTitleCase;  // only where title case is not upper case
extern const std::span<const Range> kLettersAndDigits;

}  // namespace yolt::unicode

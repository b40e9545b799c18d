/*
 * Changes the case of UTF-16 text by looking up one unit at a time in sorted tables; a unit
 * without an entry stays as it is. upperCase and lowerCase treat each unit alone, while titleCase
 * also remembers whether the unit before belonged to a word.
 */
#include "engine/letter_case.h"

#include <algorithm>

#include "engine/unicode_tables.h"

namespace yolt {
namespace {

char16_t mapped(char16_t unit, std::span<const unicode::CasePair> table) {
    const auto found = std::lower_bound(
        table.begin(), table.end(), unit,
        [](const unicode::CasePair& pair, char16_t code) { return pair.from < code; });
    // lower_bound may stop at the pair of a larger unit, so the match is checked before it is
    // used.
    return found != table.end() && found->from == unit ? found->to : unit;
}

char16_t toTitle(char16_t unit) {
    const char16_t title = mapped(unit, unicode::kTitleCase);
    return title != unit ? title : mapped(unit, unicode::kUpperCase);
}

// A unit of a surrogate pair belongs to the character the pair stands for, which is taken as a
// letter: past the Basic Multilingual Plane most characters are.
bool isLetterOrDigit(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return true;
    }
    const auto& ranges = unicode::kLettersAndDigits;
    const auto found = std::upper_bound(
        ranges.begin(), ranges.end(), unit,
        [](char16_t code, const unicode::Range& range) { return code < range.first; });
    // The range before the first one that begins past `unit` is the only one that can hold it;
    // this needs the ranges sorted and disjoint.
    return found != ranges.begin() && unit <= std::prev(found)->last;
}

std::u16string mappedText(std::u16string_view text, std::span<const unicode::CasePair> table) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = mapped(unit, table);
    }
    return result;
}

}  // namespace

std::u16string upperCase(std::u16string_view text) {
    return mappedText(text, unicode::kUpperCase);
}

std::u16string lowerCase(std::u16string_view text) {
    return mappedText(text, unicode::kLowerCase);
}

std::u16string titleCase(std::u16string_view text) {
    std::u16string result(text);
    bool inWord = false;
    for (char16_t& unit : result) {
        const bool wordUnit = isLetterOrDigit(unit);
        // A digit opens a word as a letter does, so "2ND" becomes "2nd", not "2Nd".
        unit = wordUnit && !inWord ? toTitle(unit) : mapped(unit, unicode::kLowerCase);
        inWord = wordUnit;
    }
    return result;
}

}  // namespace yolt

// Letter case by Unicode's simple mappings, one character to one character, so a name never
// changes length; the same on every system. Characters beyond the Basic Multilingual Plane, and
// those without case (kana, kanji), stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

std::u16string upperCase(std::u16string_view text);
std::u16string lowerCase(std::u16string_view text);

// The first character of each word in title case (upper case but for a few letters such as ǆ),
// the others in lower case. A word is a run of letters and digits.
std::u16string titleCase(std::u16string_view text);

}  // namespace yolt

// Names and texts made readable on one line, on a terminal or in the preview's status. Not
// lossless: the command line's --json is.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

// Control characters as \n, \r, \t or \u001B; on Linux a byte of a name that is not UTF-8 as
// \xFF, and any other lone surrogate as \uD83D.
std::u16string displayText(std::u16string_view text);

// displayText, put in double quotes when it is empty, begins or ends with a blank or holds an
// escape, so that where a name starts and ends stays visible.
std::u16string displayName(std::u16string_view text);

// displayName(text) as UTF-8, added at the end of `out`.
void appendDisplayName(std::string& out, std::u16string_view text);

}  // namespace yolt

// Names as the system holds them, for output that must be exact or readable.
#pragma once

#include <string>
#include <string_view>

namespace yolt::cli {

// True when the text is valid Unicode: every surrogate belongs to a pair. A name that is not
// (Linux: bytes that are not UTF-8, carried as U+DC80..U+DCFF; Windows: a lone surrogate) needs
// nativeBytes() to be given exactly.
bool isValidUnicode(std::u16string_view text);

// The name in the system's own encoding: Linux the bytes, Windows UTF-16LE.
std::string nativeBytes(std::u16string_view text);

// How a unit that is not valid Unicode is shown: "\xFF" for a byte on Linux, "\uD800" for a lone
// surrogate on Windows.
std::u16string loneUnitEscape(char16_t unit);

}  // namespace yolt::cli

// Text files made by older tools carry no byte-order mark and may not be UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

// Decodes bytes in the system's legacy encoding: the ANSI code page on Windows; on Linux the
// lossless byte reading of toUtf16 (there is no other legacy encoding to assume).
std::u16string decodeLegacyText(std::string_view bytes);

// True where a text file's bytes are its text (Linux: decodeLegacyText is toUtf16, and toUtf8
// gives the same bytes back); false where they stand for characters of a code page that cannot
// hold every character (Windows).
bool legacyTextIsBytes();

}  // namespace yolt

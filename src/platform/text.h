// UTF-16 text, the one text type of the program, and its conversion to and from bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yolt {

// Every path, name, search text, replacement text and stored value is limited to this many
// UTF-16 code units (a 260-unit buffer less its terminator). A text that does not fit is
// refused where it arises, never shortened.
inline constexpr std::size_t kMaxTextLength = 259;

inline bool fitsTextLength(std::u16string_view text) {
    return text.size() <= kMaxTextLength;
}

// Bytes to UTF-16, lossless for every byte string: valid UTF-8 decodes as usual, and each byte
// that is not part of a valid UTF-8 sequence becomes the lone low surrogate U+DC00 + byte
// (U+DC80..U+DCFF), the "surrogate escape" that toUtf8 turns back into that byte.
std::u16string toUtf16(std::string_view bytes);

// UTF-16 to bytes: the inverse of toUtf16, so toUtf8(toUtf16(b)) == b for every b. Surrogate
// pairs become four-byte UTF-8, escapes U+DC80..U+DCFF their byte, and any other lone surrogate
// its three-byte generalised UTF-8 form.
std::string toUtf8(std::u16string_view text);

}  // namespace yolt

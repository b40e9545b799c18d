// UTF-16 text, the one text type of the program, and its conversion to and from bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace yolt {

// The search and replacement texts are limited to this many UTF-16 code units (the dialog's
// 260-unit fields less their terminator): a rule text that does not fit is refused where it is
// given, never shortened. A value the settings store is read cut to it, as the platform reads
// one. Paths and names are not held to it: they go as far as the system takes.
inline constexpr std::size_t kMaxTextLength = 259;

inline bool fitsTextLength(std::u16string_view text) {
    return text.size() <= kMaxTextLength;
}

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
inline bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Whether two texts are the same unit for unit; compared as bytes, which the library compares many
// at a time (a run compares paths that share long beginnings, thousands of times).
inline bool sameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// True when every surrogate is part of a pair: the text is valid Unicode. A name that is not
// (Linux: bytes that are not UTF-8, carried as surrogate escapes; Windows: a lone surrogate)
// needs its native form to be given exactly.
bool isWellFormed(std::u16string_view text);

// Bytes to UTF-16, lossless for every byte string: valid UTF-8 decodes as usual, and each byte
// that is not part of a valid UTF-8 sequence becomes the lone low surrogate U+DC00 + byte
// (U+DC80..U+DCFF), the "surrogate escape" that toUtf8 turns back into that byte.
std::u16string toUtf16(std::string_view bytes);
// toUtf16(bytes) added at the end of `out`.
void appendUtf16(std::u16string& out, std::string_view bytes);

// UTF-16 to bytes: the inverse of toUtf16, so toUtf8(toUtf16(b)) == b for every b. Surrogate
// pairs become four-byte UTF-8, escapes U+DC80..U+DCFF their byte, and any other lone surrogate
// its three-byte generalised UTF-8 form.
std::string toUtf8(std::u16string_view text);

// toUtf8(text) added at the end of `out`.
void appendUtf8(std::string& out, std::u16string_view text);

// The size of toUtf8(text), without making it.
std::size_t utf8Size(std::u16string_view text);

// UTF-16 to bytes and back for any UTF-16 text, escapes included: every lone surrogate takes
// its three-byte form (WTF-8). For handing texts through libraries that take byte strings.
std::string toWtf8(std::u16string_view text);
std::u16string fromWtf8(std::string_view bytes);

// UTF-16LE bytes, without a byte-order mark; decoding drops an odd last byte.
std::string toUtf16Le(std::u16string_view text);
std::u16string fromUtf16Le(std::string_view bytes);

// `value` in upper-case hexadecimal, at least `width` digits.
std::u16string hexDigits(std::uint64_t value, std::size_t width = 1);

}  // namespace yolt

/*
 * Converts between UTF-16 text and three byte forms: UTF-8 with escapes for invalid bytes, WTF-8
 * and UTF-16LE. decodeOne and writeUtf8 handle single code points; appendUtf16 and appendUtf8 loop
 * over them after a fast path for ASCII, and toUtf16 and toUtf8 wrap those two. The WTF-8 pair
 * cuts its input at lone surrogates, converts these itself and leaves the stretches between to
 * toUtf8 and toUtf16. Nothing here reports an error: odd input has its own encoding instead.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace yolt {
namespace {

// Added to an invalid byte. ASCII bytes are valid by themselves, so escapes start at U+DC80, and
// appendUtf8 treats U+DC00 to U+DC7F as ordinary lone surrogates.
constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at the start of `bytes` and its code point, or 0 when the
// first byte does not begin one (overlong forms, surrogates and values above U+10FFFF are invalid).
std::size_t decodeOne(std::string_view bytes, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    // The least code point that needs this length. C0 AF decodes to 0x2F, below the 0x80 of a
    // two-byte form, and is refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        // A continuation byte without a lead, or one of F8 to FF.
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: E6 97 A5 goes from 0x6 over 0x197 to 0x65E5.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

// Writes the code point's (generalised) UTF-8 form; returns the number of bytes.
std::size_t writeUtf8(char* start, char32_t codePoint) {
    // The caller provides the room, up to four bytes. Surrogates are not refused but take the
    // three-byte branch, which toWtf8 relies on.
    char* out = start;
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return static_cast<std::size_t>(out - start);
}

// The three-byte form of a lone surrogate, which strict UTF-8 does not allow.
bool isEncodedSurrogate(std::string_view bytes, std::size_t at) {
    // ED followed by 80 to 9F is an ordinary character up to U+D7FF; a second byte of A0 to BF is
    // what makes it a surrogate.
    return at + 2 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xED &&
           (static_cast<unsigned char>(bytes[at + 1]) & 0xE0) == 0xA0 &&
           isContinuation(static_cast<unsigned char>(bytes[at + 2]));
}

}  // namespace

bool isWellFormed(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSurrogate(text[i])) {
            continue;
        }
        if (!isHighSurrogate(text[i]) || i + 1 == text.size() || !isLowSurrogate(text[i + 1])) {
            return false;
        }
        // Steps over the low half, which would look unpaired if the loop met it alone.
        ++i;
    }
    return true;
}

std::u16string toUtf16(std::string_view bytes) {
    std::u16string out;
    appendUtf16(out, bytes);
    return out;
}

void appendUtf16(std::u16string& out, std::string_view bytes) {
    // Every byte gives at most one unit, so the text is written in place and cut to size.
    const std::size_t start = out.size();
    out.resize(start + bytes.size());
    // Taken after the resize, which may move the text.
    char16_t* next = out.data() + start;
    while (!bytes.empty()) {
        // Runs of ASCII, the most of most texts, go unit for byte, four bytes at a time.
        std::size_t ascii = 0;
        for (std::uint32_t four = 0; ascii + 4 <= bytes.size(); ascii += 4, next += 4) {
            std::memcpy(&four, bytes.data() + ascii, sizeof four);
            // A set top bit in one of the four bytes ends the run; the mask is the same for either
            // byte order.
            if ((four & 0x8080'8080) != 0) {
                break;
            }
            next[0] = static_cast<char16_t>(bytes[ascii]);
            next[1] = static_cast<char16_t>(bytes[ascii + 1]);
            next[2] = static_cast<char16_t>(bytes[ascii + 2]);
            next[3] = static_cast<char16_t>(bytes[ascii + 3]);
        }
        // Takes the ASCII bytes left before the one that stopped the loop above, or the last three
        // at most.
        for (; ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80; ++ascii) {
            *next++ = static_cast<char16_t>(bytes[ascii]);
        }
        bytes.remove_prefix(ascii);
        if (bytes.empty()) {
            break;
        }
        if (static_cast<unsigned char>(bytes[0]) < 0x80) {
            *next++ = static_cast<char16_t>(bytes[0]);
            bytes.remove_prefix(1);
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = decodeOne(bytes, codePoint);
        // Gives up one byte only and tries again at the next, so the truncated E6 97 becomes
        // U+DCE6 U+DC97 and a valid sequence after a bad byte is still found.
        if (length == 0) {
            *next++ = static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        if (codePoint < 0x10000) {
            *next++ = static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
            // give DE00. Two units from four bytes keep within the space reserved.
            codePoint -= 0x10000;
            *next++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
            *next++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        bytes.remove_prefix(length);
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    appendUtf8(out, text);
    return out;
}

void appendUtf8(std::string& out, std::u16string_view text) {
    // Names are mostly ASCII, which takes a byte a unit: four units at a time while it lasts.
    const std::size_t start = out.size();
    // One byte a unit is enough for the ASCII run alone; the rest gets its own room below.
    out.resize(start + text.size());
    char* ascii = out.data() + start;
    std::size_t at = 0;
    for (std::uint64_t four = 0; at + 4 <= text.size(); at += 4, ascii += 4) {
        std::memcpy(&four, text.data() + at, sizeof four);
        // Nonzero as soon as one of the four units is 0x80 or more.
        if ((four & 0xFF80'FF80'FF80'FF80) != 0) {
            break;
        }
        ascii[0] = static_cast<char>(text[at]);
        ascii[1] = static_cast<char>(text[at + 1]);
        ascii[2] = static_cast<char>(text[at + 2]);
        ascii[3] = static_cast<char>(text[at + 3]);
    }
    for (; at < text.size() && text[at] < 0x80; ++at) {
        *ascii++ = static_cast<char>(text[at]);
    }
    // Drops the unused room first, so that the rest is written directly after the ASCII run.
    out.resize(static_cast<std::size_t>(ascii - out.data()));
    text.remove_prefix(at);
    if (text.empty()) {
        return;
    }
    // Every other unit gives at most three bytes (a pair of two gives four), so the rest is
    // written in place and cut to size.
    const std::size_t middle = out.size();
    out.resize(middle + text.size() * 3);
    char* next = out.data() + middle;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            *next++ = static_cast<char>(unit);
        } else if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            const char32_t high = unit - 0xD800;
            // Advancing i consumes the low half; otherwise one in U+DC80 to U+DCFF would be read
            // next as an escape.
            const char32_t low = text[++i] - 0xDC00;
            // D83D DE00 gives 0x3D and 0x200, hence 0x10000 + 0xF600 = 0x1F600.
            next += writeUtf8(next, 0x10000 + ((high << 10) | low));
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            *next++ = static_cast<char>(unit - kEscapeBase);
        } else {
            next += writeUtf8(next, unit);
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

// Has to follow the branches of appendUtf8 case for case; a change to one needs the same change in
// the other.
std::size_t utf8Size(std::u16string_view text) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            size += 1;
        } else if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            size += 4;
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            size += 1;
        } else {
            // Lone surrogates other than escapes land here too and count three bytes.
            size += unit < 0x800 ? 2 : 3;
        }
    }
    return size;
}

// Keeps lone surrogates away from toUtf8, which would turn the escape U+DC80 into the single byte
// 80; here it becomes ED B2 80.
std::string toWtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t plain = 0;  // start of the run not yet converted
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSurrogate(text[i])) {
            continue;
        }
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        out += toUtf8(text.substr(plain, i - plain));
        // Three bytes are enough, as a surrogate lies below 0x10000.
        char buffer[3];
        out.append(buffer, writeUtf8(buffer, text[i]));
        plain = i + 1;
    }
    // The stretch after the last lone surrogate, or the whole text when there was none.
    out += toUtf8(text.substr(plain));
    return out;
}

// Picks out the three-byte surrogates itself, because toUtf16 would make three escapes of each.
// Bytes that toWtf8 did not write need not come back the same: FF decodes to U+DCFF, which toWtf8
// writes as ED B3 BF.
std::u16string fromWtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t plain = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isEncodedSurrogate(bytes, i)) {
            continue;
        }
        out += toUtf16(bytes.substr(plain, i - plain));
        // ED B2 80 gives 0xD000, 0xC80 and 0, together U+DC80.
        out += static_cast<char16_t>(((bytes[i] & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) |
                                     (bytes[i + 2] & 0x3F));
        // With the loop's own step this passes all three bytes.
        i += 2;
        plain = i + 1;
    }
    out += toUtf16(bytes.substr(plain));
    return out;
}

std::string toUtf16Le(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Low byte first whatever the machine's byte order: U+65E5 becomes E5 65.
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

std::u16string fromUtf16Le(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned casts a byte such as E5 could be negative and overwrite the high
        // half with ones.
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text;
}

std::u16string hexDigits(std::uint64_t value, std::size_t width) {
    std::u16string digits;
    // Runs at least once, so 0 gives one digit. 0x1B with width 4 yields B, then 1B, then 001B
    // after padding; a longer number is not cut.
    do {
        digits.insert(digits.begin(), u"0123456789ABCDEF"[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), u'0');
    }
    return digits;
}

}  // namespace yolt

/*
 * Turns the bytes of an INI file into UTF-16 text and back. decodeIni looks for a byte order mark
 * first, then tries unmarked bytes as UTF-8, and returns the text without its mark beside the
 * encoding found. canHold, byteOrderMark and encodeIni take such an encoding: the first tells
 * whether a text survives in it, and the other two give the parts of a file, mark first.
 */
#include "batch/ini_encoding.h"

#include <algorithm>

#include "platform/legacy_text.h"
#include "platform/text.h"

namespace yolt {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// True when every surrogate in `text` is part of a pair, so that its UTF-8 form is valid.
bool isWellFormed(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSurrogate(text[i])) {
            continue;
        }
        // A high half must come first: D83D DE00 passes, while DE00 alone, or D83D at the end,
        // fails.
        const bool pair = text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        if (!pair) {
            return false;
        }
        // Steps over the low half, which the next pass would otherwise take for an unpaired one.
        ++i;
    }
    return true;
}

std::u16string decodeUtf16Le(std::string_view bytes) {
    // The division drops an odd last byte: 5 bytes give 2 units.
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned casts, a byte such as E9 would be sign-extended where char is
        // signed, and E9 00 would become FFE9.
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text;
}

std::string encodeUtf16Le(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

}  // namespace

DecodedIni decodeIni(std::string_view bytes) {
    DecodedIni decoded;
    if (bytes.starts_with(kUtf16LeMark)) {
        bytes.remove_prefix(kUtf16LeMark.size());
        decoded.text = decodeUtf16Le(bytes);
        decoded.encoding = IniEncoding::Utf16Le;
        // Measured after the mark is gone: FF FE 41 00 42 leaves 3 bytes, so the text is "A" and
        // not exact.
        decoded.exact = bytes.size() % 2 == 0;
    } else if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
        decoded.text = toUtf16(bytes);
        decoded.encoding = IniEncoding::Utf8WithBom;
    } else if (bytes.empty()) {
        // Only a file with no bytes at all gets here; one holding just a mark keeps that mark's
        // encoding.
        decoded.encoding = newIniEncoding();
    } else {
        decoded.text = toUtf16(bytes);
        decoded.encoding = IniEncoding::Utf8;
        if (!legacyTextIsBytes() && !isWellFormed(decoded.text)) {
            // Not UTF-8 (toUtf16 escaped some byte): a file in the ANSI code page.
            decoded.text = decodeLegacyText(bytes);
            decoded.encoding = IniEncoding::Legacy;
        }
    }
    return decoded;
}

IniEncoding newIniEncoding() {
    return legacyTextIsBytes() ? IniEncoding::Utf8 : IniEncoding::Utf16Le;
}

bool canHold(IniEncoding encoding, std::u16string_view text) {
    const bool hasSurrogates = std::any_of(
        text.begin(), text.end(), [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; });
    if (!hasSurrogates && encoding != IniEncoding::Legacy) {
        return true;  // plain text every Unicode encoding holds
    }
    switch (encoding) {
        case IniEncoding::Utf16Le:
            // Units are written as they are, so even an unpaired surrogate comes back.
            return true;
        case IniEncoding::Utf8WithBom:
        case IniEncoding::Utf8:
            // Where text is bytes, toUtf8 also carries the bytes that are not UTF-8, and the
            // file reads back through toUtf16; elsewhere the file must stay valid UTF-8.
            return legacyTextIsBytes() ? toUtf16(toUtf8(text)) == text : isWellFormed(text);
        case IniEncoding::Legacy:
            // Refused even for plain ASCII, since encodeIni has no legacy form and would write
            // UTF-8.
            return false;
    }
    return false;
}

std::string_view byteOrderMark(IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf16Le:
            return kUtf16LeMark;
        case IniEncoding::Utf8WithBom:
            return kUtf8Mark;
        case IniEncoding::Utf8:
        case IniEncoding::Legacy:
            return {};
    }
    return {};
}

std::string encodeIni(IniEncoding encoding, std::u16string_view text) {
    return encoding == IniEncoding::Utf16Le ? encodeUtf16Le(text) : toUtf8(text);
}

}  // namespace yolt

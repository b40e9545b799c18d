#include "store/ini_encoding.h"

#include <algorithm>

#include "platform/legacy_text.h"
#include "platform/text.h"

namespace yolt {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Text decoded from bytes that are not all UTF-8 (each stray byte escaped) looks like UTF-8 when
// it holds at least as many characters of several bytes as stray bytes: a UTF-8 file with a bad
// byte in it, not one in a code page, where sequences that happen to be UTF-8 are rare.
bool mostlyUtf8(std::u16string_view escaped) {
    std::size_t multibyte = 0;
    std::size_t stray = 0;
    for (const char16_t unit : escaped) {
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            ++stray;
        } else if (unit >= 0x80 && !isLowSurrogate(unit)) {
            ++multibyte;
        }
    }
    return multibyte >= stray;
}

}  // namespace

DecodedIni decodeIni(std::string_view bytes) {
    DecodedIni decoded;
    if (bytes.starts_with(kUtf16LeMark)) {
        bytes.remove_prefix(kUtf16LeMark.size());
        decoded.text = fromUtf16Le(bytes);
        decoded.encoding = IniEncoding::Utf16Le;
        decoded.exact = bytes.size() % 2 == 0;
    } else if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
        decoded.text = toUtf16(bytes);
        decoded.encoding = IniEncoding::Utf8WithBom;
    } else if (bytes.empty()) {
        decoded.encoding = newIniEncoding();
    } else {
        decoded.text = toUtf16(bytes);
        decoded.encoding = IniEncoding::Utf8;
        if (!legacyTextIsBytes() && !isWellFormed(decoded.text)) {
            // Not UTF-8 (toUtf16 escaped some byte): a file in the ANSI code page, or one in UTF-8
            // with a bad byte, which is kept byte for byte rather than misread.
            if (mostlyUtf8(decoded.text)) {
                decoded.encoding = IniEncoding::Utf8Bytes;
            } else {
                decoded.text = decodeLegacyText(bytes);
                decoded.encoding = IniEncoding::Legacy;
            }
        }
    }
    return decoded;
}

IniEncoding newIniEncoding() {
    return legacyTextIsBytes() ? IniEncoding::Utf8 : IniEncoding::Utf16Le;
}

bool canHold(IniEncoding encoding, std::u16string_view text) {
    const bool hasSurrogates = std::any_of(text.begin(), text.end(), isSurrogate);
    if (!hasSurrogates && encoding != IniEncoding::Legacy) {
        return true;  // plain text every Unicode encoding holds
    }
    switch (encoding) {
        case IniEncoding::Utf16Le:
            return true;
        case IniEncoding::Utf8WithBom:
        case IniEncoding::Utf8:
            // Where text is bytes, toUtf8 also carries the bytes that are not UTF-8, and the
            // file reads back through toUtf16; elsewhere the file must stay valid UTF-8.
            return legacyTextIsBytes() ? toUtf16(toUtf8(text)) == text : isWellFormed(text);
        case IniEncoding::Utf8Bytes:
            return toUtf16(toUtf8(text)) == text;
        case IniEncoding::Legacy:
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
        case IniEncoding::Utf8Bytes:
        case IniEncoding::Legacy:
            return {};
    }
    return {};
}

std::string encodeIni(IniEncoding encoding, std::u16string_view text) {
    std::string bytes;
    appendEncoded(bytes, encoding, text);
    return bytes;
}

void appendEncoded(std::string& out, IniEncoding encoding, std::u16string_view text) {
    if (encoding == IniEncoding::Utf16Le) {
        out += toUtf16Le(text);
    } else {
        appendUtf8(out, text);
    }
}

}  // namespace yolt

/*
 * Carries UTF-16 arguments through byte strings and back, and puts the current folder in front of
 * relative paths. Both directions hand the well-formed runs to the platform's UTF-8 conversions
 * and treat only lone surrogates themselves, as three bytes each. The two must change together, or
 * a name no longer comes back as it was.
 */
#include <windows.h>

#include <vector>

#include "cli/arguments.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The three-byte form of UTF-8, with 4, 6 and 6 bits of the unit: 0xD83D becomes ED A0 BD.
void appendLoneSurrogate(std::string& out, char16_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

// The lead byte ED also starts ordinary characters up to U+D7FF (ED 9F BF). Only a second byte
// from A0 to BF marks a surrogate, hence the test of its top three bits.
bool isEncodedSurrogate(std::string_view bytes, std::size_t at) {
    return at + 2 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xED &&
           (static_cast<unsigned char>(bytes[at + 1]) & 0xE0) == 0xA0 &&
           (static_cast<unsigned char>(bytes[at + 2]) & 0xC0) == 0x80;
}

}  // namespace

std::string argumentBytes(const wchar_t* argument) {
    const std::u16string text(reinterpret_cast<const char16_t*>(argument));
    std::string out;
    std::size_t plain = 0;  // start of the run not yet converted
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSurrogate(text[i])) {
            continue;
        }
        // A proper pair stays in the plain run, to be converted as one character. Stepping over
        // its second half keeps that from being taken for a lone surrogate.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        // The run before the surrogate has to go out first, to keep the order; it may be empty, as
        // between two lone surrogates in a row.
        out += toUtf8(std::u16string_view(text).substr(plain, i - plain));
        appendLoneSurrogate(out, text[i]);
        plain = i + 1;
    }
    out += toUtf8(std::u16string_view(text).substr(plain));
    return out;
}

std::u16string argumentText(std::string_view argument) {
    std::u16string out;
    std::size_t plain = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (!isEncodedSurrogate(argument, i)) {
            continue;
        }
        out += toUtf16(argument.substr(plain, i - plain));
        // The masks leave just the payload bits, also where char is signed: ED A0 BD gives 0xD000
        // + 0x0800 + 0x003D = 0xD83D.
        out += static_cast<char16_t>(((argument[i] & 0x0F) << 12) |
                                     ((argument[i + 1] & 0x3F) << 6) | (argument[i + 2] & 0x3F));
        // Together with the loop's own step this passes all three bytes.
        i += 2;
        plain = i + 1;
    }
    out += toUtf16(argument.substr(plain));
    return out;
}

std::u16string absoluteArgumentPath(const std::u16string& path) {
    const bool rooted = !path.empty() && (path.front() == u'\\' || path.front() == u'/');
    const bool drive = path.size() >= 2 && path[1] == u':';
    if (path.empty() || rooted || drive) {
        return path;
    }
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    // On success the length leaves out the closing null, so it is below the buffer's size; a
    // buffer that is too small gives the size needed instead. The check after the second call also
    // covers a current folder that has become longer in between.
    if (length >= buffer.size()) {
        buffer.resize(length + 1);
        length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (length == 0 || length >= buffer.size()) {
        return path;
    }
    std::u16string folder(reinterpret_cast<const char16_t*>(buffer.data()), length);
    // The root of a drive comes with its backslash (`C:\`), other folders come without.
    if (folder.back() != u'\\') {
        folder += u'\\';
    }
    return folder + path;
}

}  // namespace yolt::cli

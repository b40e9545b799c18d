// How the bytes of an INI file become text and back. Unicode files keep their encoding; legacy
// files are read in the system's legacy encoding (see platform/legacy_text.h).
#pragma once

#include <string>
#include <string_view>

namespace yolt {

enum class IniEncoding {
    Utf16Le,      // with its byte-order mark
    Utf8WithBom,  // with its byte-order mark
    Utf8,         // no mark: valid UTF-8, or any bytes where legacy text is bytes
    Utf8Bytes,    // no mark: UTF-8 but for a few stray bytes, which are kept as they are
    Legacy,       // no mark, not UTF-8, in a code page: read only, never written back
};

struct DecodedIni {
    std::u16string text;
    IniEncoding encoding = IniEncoding::Utf8;
    // False when the bytes are not exactly what encoding the text gives back (a UTF-16 file cut
    // in the middle of a unit), so they cannot simply be added to.
    bool exact = true;
};

DecodedIni decodeIni(std::string_view bytes);

// The encoding of a file this program creates (or fills when it is empty): UTF-16LE where text
// files are in a code page (Windows, whose own tools take only that mark as Unicode), plain UTF-8
// where they are bytes (Linux).
IniEncoding newIniEncoding();

// Whether `text` can be added to a file in `encoding` and read back identical, without changing
// how the file as a whole is recognised. Always true for UTF-16LE, never for Legacy.
bool canHold(IniEncoding encoding, std::u16string_view text);

std::string_view byteOrderMark(IniEncoding encoding);

// The text's bytes in `encoding`, without the byte-order mark. Not for Legacy.
std::string encodeIni(IniEncoding encoding, std::u16string_view text);
void appendEncoded(std::string& out, IniEncoding encoding, std::u16string_view text);

}  // namespace yolt

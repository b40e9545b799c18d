/*
 * Writes UTF-16 text into a JSON object as UTF-8, adding an exact base64 copy when the text is not
 * well formed. putText makes the readable copy with withReplacements and encodes the native bytes
 * with base64.
 */
#include "cli/json_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/native_path.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

std::u16string withReplacements(std::u16string_view text) {
    std::u16string readable;
    readable.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isSurrogate(text[i])) {
            readable += text[i];
        } else if (isWellFormed(text.substr(i, 2))) {
            // At the end of the text substr gives a single unit, so a last lone surrogate is not
            // taken for a pair.
            readable += text.substr(i, 2);
            ++i;
        } else {
            readable += u'\uFFFD';
        }
    }
    return readable;
}

}  // namespace

void putText(nlohmann::ordered_json& object, const std::string& key, std::u16string_view text) {
    if (isWellFormed(text)) {
        object[key] = toUtf8(text);
        return;
    }
    object[key] = toUtf8(withReplacements(text));
    object[key + "_base64"] = base64(nativeBytes(text));
}

std::string base64(std::string_view bytes) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // The unsigned cast keeps bytes from 0x80 up from being sign-extended over the group's
            // other bits.
            const auto byte = j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u;
            group = (group << 8) | byte;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of n bytes gives n + 1 letters, then padding: the single byte "M" becomes
            // "TQ==".
            out += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return out;
}

}  // namespace yolt::cli

/*
 * Gives names as bytes through toUtf8, and shows a single unit as a hexadecimal byte.
 */
#include "cli/native_text.h"
#include "platform/text.h"

namespace yolt::cli {

std::string nativeBytes(std::u16string_view text) {
    return toUtf8(text);
}

std::u16string loneUnitEscape(char16_t unit) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // The low byte is the one shown: U+DCFF gives "\xFF".
    const unsigned byte = unit & 0xFF;
    return {u'\\', u'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

}  // namespace yolt::cli

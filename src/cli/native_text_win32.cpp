/*
 * Gives names as UTF-16LE bytes, and shows a single unit as four hexadecimal digits.
 */
#include "cli/native_text.h"

namespace yolt::cli {

std::string nativeBytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        // Low byte first, whatever the machine's own order: "A" becomes 41 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string loneUnitEscape(char16_t unit) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    return {u'\\',
            u'u',
            kDigits[unit >> 12],
            kDigits[(unit >> 8) & 0xF],
            kDigits[(unit >> 4) & 0xF],
            kDigits[unit & 0xF]};
}

}  // namespace yolt::cli

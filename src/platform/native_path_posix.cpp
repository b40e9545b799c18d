/*
 * Carries names between UTF-16 and the system's bytes through toUtf8 and toUtf16.
 */
#include "platform/native_path.h"
#include "platform/text.h"

namespace yolt {

std::filesystem::path nativePath(std::u16string_view path) {
    return std::filesystem::path(toUtf8(path));
}

std::u16string fromNativePath(const std::filesystem::path& path) {
    return toUtf16(path.native());
}

std::string nativeBytes(std::u16string_view text) {
    return toUtf8(text);
}

std::optional<unsigned char> escapedByte(char16_t unit) {
    if (unit < 0xDC80 || unit > 0xDCFF) {
        return std::nullopt;
    }
    // The low byte is the escaped one: U+DCE9 gives 0xE9. The range starts at 0x80 because ASCII
    // bytes need no escape.
    return static_cast<unsigned char>(unit & 0xFF);
}

}  // namespace yolt

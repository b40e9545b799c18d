/*
 * Copies paths unit by unit between char16_t and wchar_t strings, both 16 bits wide here, so even
 * an unpaired surrogate passes through unchanged.
 */
#include "platform/native_path.h"
#include "platform/text.h"

namespace yolt {

std::filesystem::path nativePath(std::u16string_view path) {
    return std::filesystem::path(std::wstring(path.begin(), path.end()));
}

std::u16string fromNativePath(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    return std::u16string(text.begin(), text.end());
}

std::string nativeBytes(std::u16string_view text) {
    return toUtf16Le(text);
}

std::optional<unsigned char> escapedByte(char16_t) {
    return std::nullopt;
}

}  // namespace yolt

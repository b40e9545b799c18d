/*
 * Decodes the ANSI code page with two calls of MultiByteToWideChar, the first to measure the text
 * and the second to fill it.
 */
#include <windows.h>

#include <climits>

#include "platform/legacy_text.h"
#include "platform/wide.h"

namespace yolt {

std::u16string decodeLegacyText(std::string_view bytes) {
    // The call takes its size as an int and fails on 0, so empty input and input above INT_MAX
    // bytes both give empty text.
    if (bytes.empty() || bytes.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide(text.data()), length);
    return text;
}

bool legacyTextIsBytes() {
    return false;
}

}  // namespace yolt

/*
 * Splits a file name at its extension dot without copying: both functions take the place from
 * extensionDot and return views into the caller's text.
 */
#include "engine/extension.h"

namespace yolt {
namespace {

// Where the dot before the extension stands, or npos.
std::size_t extensionDot(std::u16string_view name) {
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos || dot == 0 || dot + 1 == name.size()) {
        return std::u16string_view::npos;
    }
    return dot;
}

}  // namespace

std::u16string_view extensionOf(std::u16string_view name) {
    const std::size_t dot = extensionDot(name);
    return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
}

std::u16string_view withoutExtension(std::u16string_view name) {
    // Without an extension the count is npos, and substr gives the whole name.
    return name.substr(0, extensionDot(name));
}

}  // namespace yolt

// Windows only: UTF-16 text handed to and taken from the W functions. wchar_t and char16_t are
// both UTF-16 code units there, so this is a view, not a conversion.
#pragma once

#include <string>

namespace yolt {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline wchar_t* wide(char16_t* text) {
    return reinterpret_cast<wchar_t*>(text);
}

inline std::u16string fromWide(const wchar_t* text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

inline std::u16string fromWide(const wchar_t* text, std::size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

}  // namespace yolt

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

// A path as the W functions take it: near or beyond the classic limit (MAX_PATH, and less for
// folders), in the "\\?\" form, which takes 32,767 units but only absolute paths, and only
// backslashes. Others as they are.
inline std::u16string systemPath(const std::u16string& path) {
    constexpr std::size_t kClassicLimit = 260 - 12;
    if (path.size() < kClassicLimit || path.starts_with(u"\\\\?\\")) {
        return path;
    }
    // Nothing tidies a path of this form: runs of separators (after a trailing one given) go.
    std::u16string form;
    for (const char16_t unit : path) {
        const char16_t next = unit == u'/' ? u'\\' : unit;
        if (!(next == u'\\' && form.size() > 1 && form.back() == u'\\')) {
            form += next;
        }
    }
    if (form.size() > 2 && form[1] == u':' && form[2] == u'\\') {
        return u"\\\\?\\" + form;
    }
    if (form.starts_with(u"\\\\")) {
        return u"\\\\?\\UNC\\" + form.substr(2);
    }
    return path;
}

}  // namespace yolt

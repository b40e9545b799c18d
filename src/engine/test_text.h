// Test helper: UTF-16 text shown in a failure message, ASCII as it is and other units as \uXXXX.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace yolt {

inline std::string shown(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F) {
            result += static_cast<char>(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit));
            result += escape;
        }
    }
    return result;
}

}  // namespace yolt

// Test helpers: UTF-16 text shown in a failure message, ASCII as it is and other units as
// \uXXXX; the new name a rule gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/name_transform.h"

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

inline void PrintTo(Transformed::Kind kind, std::ostream* out) {
    constexpr const char* kNames[] = {"Target",      "NotTarget",      "GaveUp",
                                      "NoDateTaken", "NoCreationTime", "NoModificationTime"};
    *out << kNames[static_cast<int>(kind)];
}

// The new name, or nullopt when the name is not a target; a rule that gives up fails the test.
inline std::optional<std::u16string> targetName(const Transformed& transformed) {
    EXPECT_NE(transformed.kind, Transformed::Kind::GaveUp);
    if (transformed.kind != Transformed::Kind::Target) {
        return std::nullopt;
    }
    return transformed.newName;
}

}  // namespace yolt

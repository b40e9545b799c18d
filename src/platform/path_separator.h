// The separator between folder and name in a path: the platform's own.
#pragma once

#include <string_view>

namespace yolt {

#ifdef _WIN32
inline constexpr char16_t kPathSeparator = u'\\';
inline constexpr std::u16string_view kPathSeparators = u"\\/";
#else
inline constexpr char16_t kPathSeparator = u'/';
inline constexpr std::u16string_view kPathSeparators = u"/";
#endif

}  // namespace yolt

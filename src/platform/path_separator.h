// The separator between folder and name in a path: the platform's own.
#pragma once

namespace yolt {

#ifdef _WIN32
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

}  // namespace yolt

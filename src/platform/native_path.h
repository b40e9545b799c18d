// Our UTF-16 paths as the system holds them: as the standard library's filesystem paths and as
// bytes. On Windows the same units, on Linux the exact bytes of the name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yolt {

std::filesystem::path nativePath(std::u16string_view path);
std::u16string fromNativePath(const std::filesystem::path& path);

// The name in the system's own encoding: Linux its bytes, Windows UTF-16LE.
std::string nativeBytes(std::u16string_view text);

// Linux: the byte that a surrogate escape (U+DC80..U+DCFF) stands for in a name. Windows names
// are UTF-16, where such a unit is only itself: nullopt.
std::optional<unsigned char> escapedByte(char16_t unit);

}  // namespace yolt

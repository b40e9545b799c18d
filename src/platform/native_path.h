// Our UTF-16 paths as the standard library's filesystem paths, and back: on Windows the same
// units, on Linux the exact bytes of the name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yolt {

std::filesystem::path nativePath(std::u16string_view path);
std::u16string fromNativePath(const std::filesystem::path& path);

}  // namespace yolt

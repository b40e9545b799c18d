#include "platform/native_path.h"
#include "platform/text.h"

namespace yolt {

std::filesystem::path nativePath(std::u16string_view path) {
    return std::filesystem::path(toUtf8(path));
}

std::u16string fromNativePath(const std::filesystem::path& path) {
    return toUtf16(path.native());
}

}  // namespace yolt

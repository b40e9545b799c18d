/*
 * Derives the default base path from the running program's own path, asking again with a larger
 * buffer until the path fits.
 */
#include <windows.h>

#include <vector>

#include "cli/locations.h"

namespace yolt::cli {

std::optional<std::u16string> defaultBasePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::nullopt;
        }
        // A path that was cut short returns the full buffer size, so only a smaller length is
        // complete; otherwise 260 units become 520, and so on.
        if (length < buffer.size()) {
            std::u16string program(reinterpret_cast<const char16_t*>(buffer.data()), length);
            const std::size_t separator = program.find_last_of(u"\\/");
            if (separator == std::u16string::npos) {
                return std::nullopt;
            }
            return program.substr(0, separator + 1) + u"yolt";
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace yolt::cli

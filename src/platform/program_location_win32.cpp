/*
 * Asks Windows for the program's full path and swaps its last name for the base name.
 */
#include <windows.h>

#include <vector>

#include "platform/path_parts.h"
#include "platform/program_location.h"
#include "platform/wide.h"

namespace yolt {

std::optional<std::u16string> executablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    // A path that does not fit is cut and the returned length equals the buffer's size, so only a
    // smaller length proves it whole; otherwise the buffer doubles, from 260 to 520 and on.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < buffer.size()) {
            return fromWide(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::u16string> defaultBasePath() {
    const std::optional<std::u16string> program = executablePath();
    if (!program) {
        return std::nullopt;
    }
    if (nameStart(*program) == 0) {
        return std::nullopt;
    }
    return withName(*program, u"yolt");
}

}  // namespace yolt

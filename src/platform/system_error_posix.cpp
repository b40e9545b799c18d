#include <cerrno>
#include <cstring>

#include "platform/system_error.h"
#include "platform/text.h"

namespace yolt {

SystemError lastSystemError() {
    return {static_cast<std::uint32_t>(errno)};
}

std::u16string systemErrorText(SystemError error) {
    if (!error) {
        return {};
    }
    char buffer[256] = {};
    // The GNU strerror_r: it may return its own static text instead of filling the buffer.
    const char* text = strerror_r(static_cast<int>(error.code), buffer, sizeof buffer);
    return toUtf16(text);
}

}  // namespace yolt

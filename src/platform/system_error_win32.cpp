/*
 * Reads the thread's last error and words it through FormatMessageW, with a hexadecimal code as
 * fallback.
 */
#include <windows.h>

#include "platform/system_error.h"
#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {

SystemError lastSystemError() {
    return {static_cast<std::uint32_t>(GetLastError())};
}

std::u16string systemErrorText(SystemError error) {
    if (!error) {
        return {};
    }
    wchar_t buffer[512] = {};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       error.code, 0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    std::u16string text = fromWide(buffer, length);
    // Trims from the end, so "Access is denied.\r\n" becomes "Access is denied".
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ' ||
                             text.back() == u'.' || text.back() == u'。')) {
        text.pop_back();
    }
    // A code the system has no message for gives length 0; code 5 would then read "error
    // 0x00000005".
    if (text.empty()) {
        return u"error " + std::u16string(u"0x") + hexDigits(error.code, 8);
    }
    return text;
}

}  // namespace yolt

/*
 * Shows a message box, which holds the caller until it is closed; nothing is recorded for taking.
 */
#include <windows.h>

#include "platform/warning_presentation.h"
#include "platform/wide.h"

namespace yolt {

void presentWarning(const Warning& warning) {
    MessageBoxW(static_cast<HWND>(warning.owner), wide(warning.text), wide(warning.caption),
                MB_OK | MB_ICONWARNING);
}

std::vector<Warning> takeRecordedWarnings() {
    return {};
}

}  // namespace yolt

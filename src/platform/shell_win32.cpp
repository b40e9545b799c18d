/*
 * Passes the open to ShellExecuteW and drops its result; nothing is recorded, so there is nothing
 * to take.
 */
#include <windows.h>

#include <shellapi.h>

#include "platform/shell_presentation.h"
#include "platform/wide.h"

namespace yolt {

void presentShellOpen(const ShellOpen& open) {
    ShellExecuteW(static_cast<HWND>(open.owner), L"open", wide(open.path), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

std::vector<ShellOpen> takeRecordedShellOpens() {
    return {};
}

}  // namespace yolt

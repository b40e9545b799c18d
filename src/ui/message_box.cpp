/*
 * Shows a warning in a modal message box, or hands it to the one sink shared by all callers while
 * that is set, without any box.
 */
#include "ui/message_box.h"

#include <utility>

#include "platform/wide.h"

namespace yolt {
namespace {
WarningSink theSink;
}

void showWarning(HWND owner, std::u16string_view caption, std::u16string_view text) {
    const Warning warning{owner, std::u16string(caption), std::u16string(text)};
    if (theSink) {
        theSink(warning);
        return;
    }
    MessageBoxW(owner, wide(warning.text), wide(warning.caption), MB_OK | MB_ICONWARNING);
}

WarningSink setWarningSink(WarningSink sink) {
    return std::exchange(theSink, std::move(sink));
}

}  // namespace yolt

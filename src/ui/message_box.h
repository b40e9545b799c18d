// The message box of the program: the way the dialog tells the user of a failure.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace yolt {

struct Warning {
    HWND owner = nullptr;
    std::u16string caption;
    std::u16string text;
};

// Shows `text` with `caption`, a warning icon and one OK button, owned by `owner` (null: no
// owner), and returns once it has been acknowledged.
void showWarning(HWND owner, std::u16string_view caption, std::u16string_view text);

// While a sink is set, every warning goes to it instead of a message box (tests observe warnings
// this way without blocking). An empty function restores the message box. Returns the sink it
// replaces.
using WarningSink = std::function<void(const Warning&)>;
WarningSink setWarningSink(WarningSink sink);

}  // namespace yolt

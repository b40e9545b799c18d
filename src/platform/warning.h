// The message box of the system: the one way any layer tells the user of a failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace yolt {

struct Warning {
    WindowHandle owner = nullptr;
    std::u16string caption;
    std::u16string text;
};

// Every warning carries this caption (the program's base path); set once at start-up.
void setWarningCaption(std::u16string_view caption);

// Shows `text` with the caption, a warning icon and one OK button, owned by `owner` (null: no
// owner), and returns once it has been acknowledged. On Windows this is MessageBoxW; on Linux the
// warning is recorded for takeRecordedWarnings().
void showWarning(WindowHandle owner, std::u16string_view text);

// Replaces the platform's presentation: while a sink is set, every warning goes to it instead
// (tests observe warnings this way without blocking; the command line prints them). An empty
// function restores the default. Returns the sink it replaces.
using WarningSink = std::function<void(const Warning&)>;
WarningSink setWarningSink(WarningSink sink);

// Linux: the warnings shown since the last call, oldest first. Always empty on Windows.
std::vector<Warning> takeRecordedWarnings();

}  // namespace yolt

// Opening a file for the user, with whatever program the system associates with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace yolt {

struct ShellOpen {
    WindowHandle owner = nullptr;
    std::u16string path;
};

// The shell's "open" verb on `path`, owned by `owner`, shown normally; the outcome is not
// reported (ShellExecuteW on Windows; recorded for takeRecordedShellOpens() on Linux).
void openForUser(WindowHandle owner, const std::u16string& path);

// While a sink is set, every open goes to it instead (tests; the command line prints the path).
// Returns the sink it replaces.
using ShellOpenSink = std::function<void(const ShellOpen&)>;
ShellOpenSink setShellOpenSink(ShellOpenSink sink);

// Linux: the opens since the last call, oldest first. Always empty on Windows.
std::vector<ShellOpen> takeRecordedShellOpens();

}  // namespace yolt

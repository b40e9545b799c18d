// Opening a file for the user, with whatever program the system associates with it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace yolt {

struct ShellOpen {
    HWND owner = nullptr;
    std::u16string path;
};

// The shell's "open" verb on `path`, owned by `owner`, shown normally; the outcome is not
// reported (ShellExecuteW).
void openForUser(HWND owner, const std::u16string& path);

// While a sink is set, every open goes to it instead (tests). Returns the sink it replaces.
using ShellOpenSink = std::function<void(const ShellOpen&)>;
ShellOpenSink setShellOpenSink(ShellOpenSink sink);

}  // namespace yolt

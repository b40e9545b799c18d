// Linux only: the in-memory dialog that platform/dialog.h acts on. A test makes one and passes
// its address as the WindowHandle.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace yolt {

struct StandInControl {
    bool enabled = true;
    std::u16string text;                // edit text
    std::vector<std::u16string> items;  // list lines or combo items
    int selection = -1;
    int textLimit = 0;  // 0: none set
};

struct PostedMessage {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
};

struct StandInDialog {
    std::map<int, StandInControl> controls;  // created on first use, enabled and empty
    std::vector<PostedMessage> posted;
    std::optional<int> endResult;

    WindowHandle handle() { return this; }
};

}  // namespace yolt
